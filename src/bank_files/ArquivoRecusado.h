#pragma once

#include "platform/Error.h"

namespace tulva::bank_files {

// A bank file that must not be written: a value that does not fit its field, a record of the
// wrong width, a layout the writer does not make. The text is the message for the user. A
// writer raises it to refuse; whoever called the writer shows it and records nothing.
class ArquivoRecusado : public platform::Error {
public:
    explicit ArquivoRecusado(const QString& mensagem) : platform::Error(mensagem) {}
};

} // namespace tulva::bank_files
