#pragma once

#include <QString>
#include <QVariant>

#include <optional>

namespace tulva::orders {

// The customer's document as the credit-limit request shows it: the captions of the document and
// name texts and the document's mask ("999.999.999-99;0;_": the digits in the 9s, the literals
// shown, not stored).
struct DocumentoPessoa {
    QString rotuloDocumento;
    QString rotuloNome;
    QString mascara;
};

// ConfiguraTipoPessoa: "F" a person (CPF, name), "J" a company (CNPJ, company name); any other
// type changes nothing.
std::optional<DocumentoPessoa> DocumentoTipoPessoa(const QString& tipoPessoa);

// The text's digits put into the mask's 9s with its literals between them. A text whose digits do
// not fill the mask exactly is shown as it stands, so nothing typed elsewhere is ever hidden.
QString AplicaMascara(const QString& mascara, const QString& texto);

// ValidaPermissaoSolicitacao: the error that closes the request list, or none. The company's
// ATIVAR_CONTROLE_ANALI_CREDITO (Null: no parameters row) comes first, then the user's
// SOLICITAR_CREDITO (Null: no permission row).
std::optional<QString> RecusaPermissaoSolicitacao(const QVariant& ativarControle, const QVariant& solicitarCredito);

// The order's request button: shown when the company controls credit analysis (1), enabled when
// the user may ask (1), with the hint of its state; no row counts as 0.
struct BotaoSolicitaCredito {
    bool visivel = false;
    bool habilitado = false;
    QString dica;
};
BotaoSolicitaCredito EstadoBotaoSolicitaCredito(const QVariant& ativarControle, const QVariant& solicitarCredito);

} // namespace tulva::orders
