#pragma once

#include <QString>

namespace tulva::platform {
class Database;
class Query;
class UpdateSql;
} // namespace tulva::platform

namespace tulva::entry_notes::list {

// The statements of the entry-note console and its export dialog as they are designed: each
// holds the marker "/*FILTRO*/" where the search puts its field condition (the Multi CT-e union
// once in each branch), values always bound.

// Q_Nota_Entrada: every column of TULVA_MAT.NOTA_ENTRADA with the look-ups, descriptions and
// derived values the console and its windows read, in one set-based statement (the latest
// manifest event and destined-document row of each key by DISTINCT ON, the transfers by a grouped
// join, the Multi CT-e mark by EXISTS). Parameters: CODIGO_EMPRESA (0: every permitted company),
// the eight situations "S"/"N" (ABERTA, DIVERGENTE, ADVERTENCIA, CANCELADA, DENEGADA, AG_ANALISE,
// ANALISADO, FECHADA), SEQUENCIAL_NOTA_ENTRADA (Null: every note), CHAVE, DATA_INICIAL,
// DATA_FINAL, ELIMINAR_FILTRO_DATA. The optional blocks CHAVE (off as designed) and DATA (on)
// are switched by frame::AtivaTrechoSQL (PreparaBlocosNotaEntrada). No ORDER BY.
QString SqlNotaEntrada();
// Before Q_Nota_Entrada opens: DATA off; with CHAVE 0 DATA on again, otherwise CHAVE on, so a
// non-zero CHAVE selects that one note whatever the period.
void PreparaBlocosNotaEntrada(platform::Query& consulta);

// Upd_Nota_Entrada: the note's insert, update and delete. Codes 0 are written as Null, the
// amounts and flags as 0 when Null; the update keeps the stored access key of a note the company
// prints (IMPRIME_NOTA other than 0) or that was imported, and never writes SENHA nor the
// vouchers; the insert never writes the carrier nor the divergence release.
void DefineAtualizacaoNotaEntrada(platform::UpdateSql& atualizacao);

// Q_ImportaXML: the documents the destined-document service announced to :codigo_empresa that no
// entry note holds yet, emitted in the period (or :ELIMINAR_FILTRO_DATA = 1), newest first, with
// their latest manifest event; a CT-e without a stored total takes the value of its first stored
// XML (vPrest/vTPrest in the CT-e namespace) when that document is well-formed, else none.
QString SqlImportaXML();

// Q_MultiCTE: the CT-e of the transport-management integration and their complements not yet
// finished, emitted in the period (or :ELIMINAR_FILTRO_DATA = 1), with their destined-document
// row, the supplier or customer of the issuer's CNPJ and the entry note of their key.
QString SqlMultiCTE();

// Q_Historico of the manifest history: every column of the TULVA_NFE.HISTORICO_MANIFESTO rows of
// :chave with DESCR_EVENTO, the event's caption (the same as the lists'), newest DATA_EVENTO first.
QString SqlHistoricoManifesto();

// Q_Empresa of the console: the companies the user may see, "(" code ") " name, and "<Todas>" (0).
QString SqlEmpresa();

// The export dialog's Q_Empresa (with the company's base folder and CGC) and Q_Nota_Entrada: the
// notes of :CODIGO_EMPRESA (0: every permitted company) entered between :DATA_INICIAL and
// :DATA_FINAL whose key has a stored XML, with the columns the dialog shows and its mark CHECK;
// no document is read with them.
QString SqlEmpresaExportacao();
QString SqlNotasExportacao();

// A list's statement above with the note's columns named one by one in place of its "n.*", all
// but ARQUIVO_XML: the supplier's document an import stores in the note (tens of kilobytes) is
// shown by no list and would otherwise travel with every listed note. The columns come from the
// catalog, so a column added to the table is listed with no change here. A text without "n.*,"
// comes back as it is.
QString SemDocumentoDaNota(platform::Database& banco, const QString& sql);

} // namespace tulva::entry_notes::list
