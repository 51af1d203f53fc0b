// Hands a finished print file to a CUPS queue.
#pragma once

class QPrinter;
class QString;

// Sends file to the queue of printer, with its page size and sides; throws PrintError when the
// queue does not take it.
void SubmitCupsJob(const QPrinter& printer, const QString& file);
