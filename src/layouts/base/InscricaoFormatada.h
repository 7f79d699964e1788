#pragma once

#include "platform/Connection.h"

#include <QString>
#include <QVariant>

#include <memory>

namespace tulva::layouts {

// The recipient's state registration as the database formats it for the forms
// (tulva.formata_rg_inscricao: the digits in the published mask of the recipient's state; a text
// that fits no mask, "ISENTO" among them, and a foreign recipient's as they are). The statement is
// prepared once, for a call's notes, and run for each note with its values bound as texts.
class InscricaoFormatada {
public:
    explicit InscricaoFormatada(platform::Connection& banco);
    ~InscricaoFormatada();
    InscricaoFormatada(const InscricaoFormatada&) = delete;
    InscricaoFormatada& operator=(const InscricaoFormatada&) = delete;

    // INSCRICAO_ESTADUAL_CLIENTE formatted; empty for Null.
    QString operator()(const QVariant& inscricao, const QVariant& tipoPessoa, const QVariant& uf);

private:
    std::unique_ptr<platform::Statement> consulta_;
};

} // namespace tulva::layouts
