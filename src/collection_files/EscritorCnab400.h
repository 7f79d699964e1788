#pragma once

#include "collection_files/ContratoRemessa.h"
#include "collection_files/RegistroRemessa.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>

namespace tulva::platform {
class Dataset;
}

namespace tulva::cob {

// The frame every CNAB 400 writer follows. A writer is the body of an export
// ex_gera_remessa_cobranca_<name>, which hands it the detail form's generation:
//
//   void gera_remessa_cobranca_x(const GeracaoRemessa& g)
//   {
//       TestaLayout(g, QStringLiteral("X"));                 // the bank's two refusals
//       GravaCnab400(g.nome_arquivo, *g.qryRemessaCNAB400, kHeader,
//                    [](ArquivoRemessaTexto& a, const LinhaRegistro& l) { a.grava(kDetalhe, l); },
//                    kTrailer);
//   }
//
// A refusal is a RemessaRecusada raised before anything is written (or, for a bank's own check
// of a row, in the middle): the call shows it, and no file is left at nome_arquivo. The old
// writers left an empty file and returned, and the empty file was then recorded as sent.

// The address the export receives: that of a variable holding the generation.
const GeracaoRemessa& GeracaoDoEscritor(void* endereco);

// The layout test: index 0 refused with "Layout "CNAB240" não disponível para o Banco <banco>.",
// any index not admitted (no item chosen included) with "Layout não disponível para o Banco
// <banco>.".
void TestaLayout(const GeracaoRemessa& geracao, const QString& banco, std::initializer_list<int> admitidos = {1});

// What a writer writes for one row: its detail and the row's further records.
using RegistrosDaLinha = std::function<void(ArquivoRemessaTexto& arquivo, const LinhaRegistro& linha)>;

// Values read once before the header from other queries of the form, offered to the layouts as
// columns under the names given ("Q_Banco.CODIGO_BANCO"); they hide the query's own columns.
using ValoresFixos = QHash<QString, QString>;

// The run: the file (written under a temporary name, put in place when complete), the query on
// its first row, the header from that row (number 1), the records of every row in the query's
// order (numbered from 2 when a layout takes Sequencia()), the query back on its first row, the
// trailer from it (the next number), the file put in place. A record of a width not in
// larguras refuses the file.
void GravaCnab400(const QString& caminho, platform::Dataset& dados, const LayoutRegistro& header,
                  const RegistrosDaLinha& registros, const LayoutRegistro& trailer,
                  std::initializer_list<int> larguras = {400}, const ValoresFixos& fixos = {});

// The plain trailer most banks take: "9", blanks, and at 395-400 the number of records in the
// file, as the query delivers it (TOTAL_LINHAS) or as the writer counts them.
enum class ContagemTrailer { TotalLinhas, Sequencia };
LayoutRegistro TrailerCnab400(ContagemTrailer contagem);

// Helpers for the fields a table builds from several columns or a rule.

// One column of the row, treated and filled as a field of the given form and width; a value
// that does not fit refuses the file, naming the column and the row.
QString Preenche(const LinhaRegistro& linha, const QString& coluna, Forma forma, int largura, const Trato& trato = {});
// A column read as a number (a decimal comma or point; empty counts as 0). A text that is not
// a number refuses the file, naming the column and the row.
double Numero(const LinhaRegistro& linha, const QString& coluna);
// A column read as a whole number, as the flags and kinds are ("1", "02"). A number of more than
// fifteen digits ("9e99" in an unbounded column) refuses the file, naming the column and the row:
// no numeric field of a bank record is that wide, and the number read stays exact.
long long Inteiro(const LinhaRegistro& linha, const QString& coluna);
// A number computed from a column (a rate times its scale, an amount in cents) rounded to the
// nearest whole one, half away from zero; the same bound and refusal as Inteiro, naming the column.
long long Arredondado(double valor, const LinhaRegistro& linha, const QString& coluna);

// Whether a column of the row is empty.
bool ColunaVazia(const LinhaRegistro& linha, const QString& coluna);
// "A" (accepted) when ACEITE_COBRANCA is "S", otherwise "N".
Valor Aceite();

// Splits texto at every separador: each piece up to and including its separator trimmed, "*"
// removed and kept when not empty; what follows the last separator is kept as it is. A text
// without the separator is the one item. The list is cleared first.
void SeparaTexto(QChar separador, const QString& texto, QStringList& lista);

} // namespace tulva::cob
