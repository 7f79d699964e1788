#pragma once

#include "frame/NumeroTitulo.h"
#include "frame/Recusa.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <optional>
#include <vector>

namespace tulva::platform {
class Connection;
}

namespace tulva::payables::instalments {

// How the due dates follow one another ("Prazo", in the dialog's order).
enum class Prazo { DataFixa = 0, DiaFixo = 1, ProjecaoDias = 2 };

// The due date of instalment i (1 ... N) from the base date: "Data Fixa" the base date for every
// one; "Projeção Dias" i times dias after it; "Dia Fixo" i months after it, on diaFixo (the day
// typed) or, when none was typed (0), on the base date's day, the month's last day when that
// month is shorter or the base date is the last day of its month (the database's ADD_MONTHS).
QDate VencimentoParcela(Prazo prazo, const QDate& base, int i, int dias, int diaFixo);

// The numbers of N instalments of a payable numbered numeroOrigem: prefix, "-" and the counter
// from the instalment after the number's, then "/" and the suffix when it has one (123-1 gives
// 123-2, 123/1 123-2, 123-1/5 123-2/5). A number without a separator is the prefix: NF77 gives
// NF77-2, 500 gives 500-2.
QStringList NumerosParcelas(const QString& numeroOrigem, int quantidade);

// The last instalment's value from the entry note: the note's total less every title of the note
// (the source and the instalments already made); only a rest above 0 replaces the value.
std::optional<double> RestoNota(double valorTotalNota, double somaTitulosNota);

// One row of a cost split as the copy takes it.
struct LinhaRateio {
    QVariant objeto, empenho, origem, historico;
    double valor = 0;
};
// The source's split for an instalment of valorParcela: every row as it is, the last taking the
// difference between the instalment and the split's total (up or down), to the cent.
std::vector<LinhaRateio> CopiaRateio(std::vector<LinhaRateio> linhas, double valorParcela);

// The forecast's two refusals, before anything is made: no local company, no emission date.
std::optional<frame::Recusa> ChecaPrevisao(const QVariant& empresaLocal, const QDate& emissao);

struct PedidoParcelasPagar {
    double chaveOrigem = 0;
    int quantidade = 0;
    Prazo prazo = Prazo::ProjecaoDias;
    QDate base;         // the base date
    int dias = 30;      // "Projeção Dias"
    int diaFixo = 0;    // "Dia Fixo"; 0 when none was typed
    bool previsao = false;      // "Origem" "Previsão": origin "P" with the two below
    QVariant empresaLocal;      // forecast: "Local"
    QDate emissao;              // forecast: "Emissão"
};
struct ResultadoParcelasPagar {
    double ultima = 0;          // v_new_sequencial: the last instalment made, 0 when none
    QVariantList chaves;
    QStringList numeros;
    std::optional<double> valorUltima; // the last instalment's value when the note's rest took it
    std::optional<frame::Recusa> recusa;
};

// The instalments of the stored source title: each a copy of its row (the columns the payables
// list shows, its emission date and local company, or the forecast's), with its number, its due
// date (both due dates), the source's VALOR (the last one the entry note's rest when the source
// has a note and the origin is not "P") and a copy of the source's split. Every number is checked
// first (none may exist for the source's company, species and supplier): a taken one refuses the
// run with nothing written. Then all of them are written in one unit (platform::Transaction: a
// savepoint inside the caller's transaction), so a failure leaves none and reaches the caller.
// A count of 0 or less makes nothing and refuses with "Digite a quantidade de parcelas !".
ResultadoParcelasPagar GeraParcelasPagar(platform::Connection& banco, const PedidoParcelasPagar& pedido);

} // namespace tulva::payables::instalments
