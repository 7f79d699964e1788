#pragma once

#include <QString>

namespace tulva::platform {
class Query;
}

namespace tulva::cob::remessa {

// The queries of the remittance detail form from which the writers read their rows, already
// formatted by the database. Parameters: :SEQUENCIAL_REMESSA (all), :CODIGO_BANCO
// (qryRemessaCNAB400), :CNPJ (Q_BradescoRegistro7), :CODIGO_BANCO and :SEQUENCIAL_CONTA (Q_Banco),
// :EMPRESA (Q_Parametros).
//
// A title linked to several outgoing notes gives one row per instruction all the same: the
// note columns come from the first of its notes (by key), so the title is never registered
// twice at the bank and the totals count it once per instruction.
QString SqlRemessaCNAB400();
// Bank 356: two records per row (detail and message), without the approval, mapping and
// GERA_REMESSA conditions of qryRemessaCNAB400.
QString SqlArquivoReal();
// Bank 341 under layout index 0: every instruction of the remittance.
QString SqlArquivoItau();
QString SqlBradescoRegistro7();
QString SqlBanco();
QString SqlParametrosRemessa();

// The query a generation opens for the remittance's bank and layout index: Q_ArquivoItau for
// bank 341 under index 0, Q_ArquivoReal for bank 356, qryRemessaCNAB400 otherwise.
enum class ConsultaRemessa { CNAB400, ArquivoReal, ArquivoItau };
ConsultaRemessa ConsultaDoBanco(int codigoBanco, int indiceLayout);

// The SQLSTATE with which the database functions of the title's number at the bank
// (tulva_fin_pkg_remessa.numero_titulo_*) refuse a stored number that is longer than the bank's
// width or not a number; the message names the title.
inline constexpr const char* kRecusaNossoNumero = "TVN01";

// Opens a remittance query (its parameters bound) with the server's JIT compilation off for the
// statement: the query runs once per file over every row, and compiling its many expressions
// costs the server more than it saves. The session's setting is put back afterwards. A title's
// number the database refuses is a RemessaRecusada with the database's message.
//
// The query holds kLinhasPorJanela rows at a time (platform::Query::setWindow): a row of the
// remittance query is some 10 KB in memory, so a remittance of hundreds of thousands of titles
// held whole took gigabytes. The writers' frame reads it from its first row to its last with
// platform::firstRow and platform::nextRow, across the windows.
inline constexpr int kLinhasPorJanela = 1000;
void AbreConsultaRemessa(platform::Query& consulta);

} // namespace tulva::cob::remessa
