#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace tulva::platform {
class Result;
}

namespace tulva::fiscal_docs::emitter_text {

// The outside emitter's pipe-separated NF-e text: per note the records "A|" to "Z|", each its tag,
// "|", every field followed by "|", and one carriage return; never a line feed. The records, their
// fields in order and the conditions that write them are the tables of LeiauteTextoNFe.cpp; the
// writer only walks them.

// One row of a kind's query: its columns by lower-case name.
using Linha = QHash<QString, QVariant>;
Linha LinhaDe(const platform::Result& resultado, int linha);
// The same over many rows: the lower-case names read once (ColunasDe), shared by every row's keys.
QStringList ColunasDe(const platform::Result& resultado);
Linha LinhaDe(const platform::Result& resultado, int linha, const QStringList& colunas);

// What one note's records are made of: the kind ("F", "A", "DE", "DS", "FE", "ES", "EC"), its
// header row, its item, referenced-note and title rows in their queries' order, the note number
// the run chose and the observation the run built.
struct NotaTexto {
    QString tipo;
    Linha cabecalho;
    QList<Linha> itens;
    QList<Linha> referenciadas;
    QList<Linha> titulos;
    QString numero;
    QString observacao;
};

// The records of one note, accents removed; or, when an item's ICMS, PIS or COFINS situation has no
// field list in the layout, no text and the refusal naming note, item and situation (such an item
// would leave its tag record without fields and line end, running the next record on).
struct TextoNota {
    QString texto;
    QString recusa;
};
TextoNota EscreveNotaTexto(const NotaTexto& nota);

// A field's value as written: a Null empty, the text as the query gave it, except that "|", a
// carriage return and a line feed become blanks, so that a free text can never end a field or a
// record early.
QString CampoTexto(const QVariant& valor);

// The file's (or a one-note log copy's) first record, "NOTA FISCAL|" count "|" and the carriage return.
QString CabecalhoArquivo(int notas);

// The observation cut to what the emitter takes.
constexpr int kTamanhoObservacao = 4344;

} // namespace tulva::fiscal_docs::emitter_text
