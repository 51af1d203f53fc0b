// The CUPS side of the printer object: what a destination has saved, and the hand-over of a
// finished job to its queue.
#pragma once

#include <QPageSize>
#include <QPrinter>
#include <optional>

class QString;

// The page size that destination ("queue" or "queue/instance") has saved as its media, when
// that names a known size.
std::optional<QPageSize> SavedPageSize(const QString& destination);

// Sends file to the destination of printer with the printer's page size, the sides when duplex
// is set, and the destination's own options (a saved instance's copies and the like) for all
// else; throws PrintError when the queue does not take it.
void SubmitCupsJob(const QPrinter& printer, const QString& file,
                   std::optional<QPrinter::DuplexMode> duplex);
