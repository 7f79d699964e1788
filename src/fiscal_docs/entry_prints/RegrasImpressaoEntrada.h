#pragma once

#include <QString>
#include <QVariant>

#include <optional>

namespace tulva::fiscal_docs::entry_prints {

// The rules of the entry-note prints as data to data, apart from their windows.

// The company's billing-calculation method (setting calculo_faturamento): "METODO_A" lists the
// cooperative's properties and sets the print situation; "METODO_C" needs no registered customer;
// any other value (Null included) has no property at all.
enum class MetodoFaturamento { A, C, Outro };
MetodoFaturamento MetodoDoCalculo(const QVariant& calculoFaturamento);

// What "Impressão" shows when it opens on a note.
struct AberturaImpressao {
    bool clienteVisivel = true;
    bool propriedadeVisivel = true;
    QString propriedade;                    // the property edit's text
    bool descrevePropriedade = false;       // its description looked up at once
    std::optional<QString> situacaoImpressao; // the window's situacao_impressao, when set
};
AberturaImpressao AbreImpressao(MetodoFaturamento metodo, const QVariant& codigoCliente,
                                const QVariant& idPropriedadeRural);

// Whether OK needs the note's customer to be registered.
bool ExigeClienteCadastrado(MetodoFaturamento metodo);

// The property the edit holds: Null when it is empty; a text that is not a number is refused
// (platform::Error) before anything is written.
QVariant PropriedadeDigitada(const QString& texto);

// The note's CGC_CLIENTE after OK: kept when it has one, else the CNPJ of the supplier when a
// customer is registered under it, else empty.
QString CgcClienteNota(const QString& cgcCliente, const QString& cgcFornecedor, bool fornecedorEhCliente);

// The destination company of "Nota de Entrada": its code, a whole number (anything else is
// refused with platform::Error); Null for an empty field.
QVariant CodigoEmpresaDestino(const QString& texto);
// Why the print does not go ahead: nothing typed, a company that does not exist; none when it may.
enum class RecusaEmpresaDestino { Nenhuma, Vazia, Inexistente };
RecusaEmpresaDestino ConfereEmpresaDestino(const QString& texto, bool encontrada);
// The message of a refusal ("A empresa destino deve ser informada!", "A empresa 77 não existe.").
QString MensagemEmpresaDestino(RecusaEmpresaDestino recusa, const QString& texto);

} // namespace tulva::fiscal_docs::entry_prints
