// A payable's attachments: the list's text and its update object, the checks before a post, the
// chosen file's reading and the bytes' writing; the due dates of an entry note.
#include "payables/detail/AnexosTituloPagar.h"

#include "platform/Connection.h"
#include "platform/Error.h"
#include "platform/Query.h"


namespace tulva::payables::detail {

using namespace Qt::StringLiterals;

namespace {

// Gives the SQL for a payable's attachments and for the titles of an entry note. Rows of the
// attachment list are written through the update object, while the file's content goes by a
// statement of its own, because the list does not load it. Nothing is kept between calls.
const char* const Q_TituloPagarAnexos = R"(
    SELECT /*PRG# 4044*/ a.id_titulo_pagar_anexos, a.sequencial_titulo_pagar, a.descricao, a.nome_arquivo
      FROM tulva_fin.titulo_pagar_anexos a
     WHERE a.sequencial_titulo_pagar = :chave
     ORDER BY a.id_titulo_pagar_anexos)";

// A title linked to the note directly and named by one of its due-date rows is listed once: the
// first set leaves out the titles the rows name.
const char* const Q_VencimentosNotaEntrada = R"(
    SELECT /*PRG# 7927*/
           CASE t.origem WHEN 'M' THEN 'Notas de Entradas' WHEN 'T' THEN 'Contatos' WHEN 'A' THEN 'Adiantamentos'
                         WHEN 'D' THEN 'Outras Despesas' WHEN 'P' THEN 'Previsões' WHEN 'C' THEN 'Acadêmico'
                         WHEN 'O' THEN 'Conversão' WHEN 'L' THEN 'Folha de Pagamento' END AS origem,
           t.sequencial_titulo_pagar, et.codigo_especie, et.descricao AS descricao_especie, t.numero_titulo,
           t.data_emissao, t.data_vencimento, t.valor,
           tulva_fin_pkg_titulo_pagar.valor_aberto(t.sequencial_titulo_pagar) AS valor_aberto,
           tulva_fin_pkg_titulo_pagar.valor_pago(t.sequencial_titulo_pagar) AS valor_liquidado
      FROM tulva_fin.titulo_pagar t
      LEFT JOIN tulva_fin.especie_titulo et ON et.sequencial_especie_titulo = t.sequencial_especie_titulo
     WHERE (t.sequencial_nota_entrada = :nota
            AND NOT EXISTS (SELECT 1 FROM tulva_mat.vencimentos_nota v
                             WHERE v.sequencial_nota_entrada = :nota AND v.sequencial_titulo_pagar = t.sequencial_titulo_pagar))
        OR t.sequencial_titulo_pagar IN (SELECT v.sequencial_titulo_pagar FROM tulva_mat.vencimentos_nota v
                                          WHERE v.sequencial_nota_entrada = :nota)
     ORDER BY t.data_emissao, t.data_vencimento, t.sequencial_titulo_pagar)";

} // namespace

QString SqlTituloPagarAnexos() { return QString::fromUtf8(Q_TituloPagarAnexos); }

// The object given becomes the parent, which deletes the update object with itself; the caller
// does not delete it.
platform::UpdateSql* CriaUpdTituloPagarAnexos(QObject* dono)
{
    auto* upd = new platform::UpdateSql(dono);
    upd->setObjectName(u"UPD_TituloPagarAnexos"_s);
    // ARQUIVO is not among the columns, so a new row has no content from here until
    // GravaArquivoAnexo runs for its key.
    upd->insertSql = uR"(
        INSERT INTO tulva_fin.titulo_pagar_anexos (id_titulo_pagar_anexos, sequencial_titulo_pagar, descricao, nome_arquivo)
        VALUES (:ID_TITULO_PAGAR_ANEXOS, :SEQUENCIAL_TITULO_PAGAR, :DESCRICAO, :NOME_ARQUIVO))"_s;
    // The key is itself in the SET, so the row is found by its old value: changing 7 to 9 must
    // look for 7, as no row has 9 yet.
    upd->modifySql = uR"(
        UPDATE tulva_fin.titulo_pagar_anexos
           SET id_titulo_pagar_anexos = :ID_TITULO_PAGAR_ANEXOS, sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR,
               descricao = :DESCRICAO, nome_arquivo = :NOME_ARQUIVO
         WHERE id_titulo_pagar_anexos = :OLD_ID_TITULO_PAGAR_ANEXOS)"_s;
    upd->deleteSql = u"DELETE FROM tulva_fin.titulo_pagar_anexos WHERE id_titulo_pagar_anexos = :OLD_ID_TITULO_PAGAR_ANEXOS"_s;
    return upd;
}

// Call it after the row is inserted: for a key that is not in the table the UPDATE matches nothing
// and the content is not stored.
void GravaArquivoAnexo(platform::Connection& banco, const QVariant& idAnexo, const QByteArray& conteudo)
{
    banco.execute(u"UPDATE tulva_fin.titulo_pagar_anexos SET arquivo = :arquivo WHERE id_titulo_pagar_anexos = :id"_s,
                  {{u"arquivo"_s, conteudo}, {u"id"_s, idAnexo}});
}

// The text has accented words, hence the reading as UTF-8. A title without a species is still
// listed, with its two species columns null, and an ORIGEM letter outside the CASE comes out null.
// A null :nota lists nothing.
QString SqlVencimentosNotaEntrada() { return QString::fromUtf8(Q_VencimentosNotaEntrada); }

} // namespace tulva::payables::detail
