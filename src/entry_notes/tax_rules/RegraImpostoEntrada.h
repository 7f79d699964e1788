#pragma once

// Automatic entry taxes: the switch and its start date, and for one item of an incoming document
// the configured ICMS, IPI and PIS/COFINS rule that applies (TULVA_FIS.PARAMETRO_IMP_ENT_*).
// The import, the entry-note item form and the Multi CT-e import call the same five routines.
// Each works on the connection its caller passes (the library's by default), starts and ends no
// transaction, and lets database errors pass to its caller.

#include "frame/Rotinas.h"

#include <QDate>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

namespace tulva::platform {
class Connection;
}

namespace tulva::entry_notes::tax_rules {

// The result of a rule lookup. A rule found holds one value per column of the lookup's select
// list, in that order (Null for an empty column), readable by position and by name; no rule is
// the single element 0 the callers test (`regra[0] == 0`).
class TRetornaRegra {
public:
    TRetornaRegra() : valores_{QVariant(0)} {}
    TRetornaRegra(QStringList colunas, QVariantList valores) : colunas_(std::move(colunas)), valores_(std::move(valores)) {}

    bool encontrada() const { return !colunas_.isEmpty(); }
    int size() const { return static_cast<int>(valores_.size()); }
    const QVariant& operator[](int posicao) const { return valores_.at(posicao); }
    // The value of a column by its name (any case); a name the lookup does not return, or any
    // name when no rule was found, is refused with platform::Error.
    QVariant valor(const QString& coluna) const;
    const QStringList& colunas() const { return colunas_; }
    const QVariantList& valores() const { return valores_; }

private:
    QStringList colunas_;
    QVariantList valores_;
};

// Whether automatic entry taxes are on: a configuration row with a start date. An empty
// TULVA.CONFIG_TULVA, or a row without a date, is off. Whether a document's date falls on or
// after the start is its caller's test (day against day, the start day applying).
bool ImpostoEntradaAutomaticoAtivo(platform::Connection& banco = frame::Data_Base());
// The start date as stored (date and time); Null without a configuration row or without a date.
QVariant InicioImpostoEntradaAutomatico(platform::Connection& banco = frame::Data_Base());

// The ICMS rule of an item: both states always compared exactly, then eight levels over the
// establishment's nature, its framing and the fiscal classification (each level the column
// equal to the value given, or holding 0 or nothing), the most specific first. 28 elements.
TRetornaRegra BuscaRegraICMSEntrada(qint64 categoria, const QString& ufOrigem, const QString& ufDestino,
                                    qint64 naturezaEstabelecimento, qint64 enquadramentoEstabelecimento,
                                    qint64 classificacaoFiscal, const QDate& dataEntrada,
                                    platform::Connection& banco = frame::Data_Base());
// The IPI rule: the classification and the supplier, then the classification for any supplier,
// then a rule without classification. 14 elements.
TRetornaRegra BuscaRegraIPIEntrada(qint64 categoria, qint64 classificacaoFiscal, qint64 entidade,
                                   const QDate& dataEntrada, platform::Connection& banco = frame::Data_Base());
// The PIS/COFINS rule: five levels over classification, framing (empty read as 0) and entity,
// the last any rule of the category without classification. 19 elements.
TRetornaRegra BuscaRegraPISCOFINSEntrada(qint64 categoria, qint64 classificacaoFiscal,
                                         qint64 enquadramentoEstabelecimento, qint64 entidade,
                                         const QDate& dataEntrada, platform::Connection& banco = frame::Data_Base());

// The three lookups' statements as they are prepared, for reading their plans (EXPLAIN).
QString SqlRegraICMSEntrada();
QString SqlRegraIPIEntrada();
QString SqlRegraPISCOFINSEntrada();

} // namespace tulva::entry_notes::tax_rules
