// A manual note's cancellation and release, each one unit on the database.
#include "manual_notes/CancelamentoNotaAvulsa.h"

#include "frame/LinkBanco.h"
#include "frame/Recusa.h"
#include "platform/Connection.h"
#include "platform/Database.h"
#include "platform/Error.h"
#include "settlement/GravaLiquidacao.h"

#include <QList>

using namespace Qt::StringLiterals;

namespace tulva::manual_notes {

namespace {

// The note's stock transfers with their destination company's link (program number 4487).
const char* const kSqlTransferencia = R"(
SELECT /*PRG# 4487*/ t.sequencial_transferencia AS id_transferencia, e.dblink, n.nota_saida, n.data_emissao,
       (SELECT max(f.codigo_fornecedor) FROM tulva_mat.fornecedor f WHERE f.id_entidade = c.id_entidade) AS codigo_fornecedor
  FROM tulva_mat.transferencia t
  JOIN tulva_mat.almoxarifado ad ON ad.codigo_almoxarifado = t.codigo_almoxarifado_destino
  JOIN tulva_fis.empresa e ON e.codigo_empresa = ad.codigo_empresa
  JOIN tulva_mat.nota_saida n ON n.sequencial_nota_saida = t.sequencial_nota_saida
  JOIN tulva_fin.cliente c ON c.codigo_cliente = n.codigo_cliente
 WHERE t.sequencial_nota_saida = :sequencial_nota_saida
 ORDER BY t.sequencial_transferencia
 LIMIT 1)";

// The destination's entry note of the transfer, through the link's schema (at "@MASTER").
const char* const kSqlDestino = R"(
SELECT /*PRG# 4487*/ n.Data_Entrada FROM @MASTER.nota_entrada n
 WHERE n.nota_entrada = :nota_entrada AND n.codigo_fornecedor = :codigo_fornecedor AND n.data_emissao = :data_emissao)";

// Runs inside CancelaNotaAvulsa's transaction, before anything is changed. It returns normally
// when the cancellation may go on and leaves by an exception otherwise; the caller's catch then
// rolls back.
void ChecaTransferencia(platform::Connection& banco, const QVariant& nota)
{
    const platform::Result t = banco.exec(QString::fromUtf8(kSqlTransferencia), {{u"sequencial_nota_saida"_s, nota}});
    // The row count is tested first because the other two tests read row 0. No transfer, or a
    // destination company with a null or blank link, leaves no remote entry note to look for, so
    // the check passes.
    if (t.rowCount() == 0 || t.value(0, 1).isNull() || t.value(0, 1).toString().trimmed().isEmpty()) return;
    const QString link = t.value(0, 1).toString().trimmed();
    const QString esquema = frame::EsquemaDoLink(banco, link);
    // A link that is filled in but resolves to no schema stops the cancellation. Going on would
    // leave the query with no schema before ".nota_entrada", and skipping the check would cancel
    // without knowing whether the entry note exists.
    if (esquema.isEmpty()) throw platform::Error(u"O link de banco de dados \"%1\" da empresa de destino não existe"_s.arg(link));
    // A schema name cannot be a bound parameter, so it is put into the SQL text, while the three
    // compared values stay bound.
    const QString sql = QString::fromUtf8(kSqlDestino).replace(u"@MASTER"_s, esquema);
    // The values come from the transfer row by position: 2 is the outgoing note's number, 4 the
    // supplier, 3 the emission date. A customer whose entity has no supplier gives a null there,
    // and an SQL equality with null matches no row.
    const platform::Result destino = banco.exec(sql, {{u"nota_entrada"_s, t.value(0, 2)},
                                                      {u"codigo_fornecedor"_s, t.value(0, 4)},
                                                      {u"data_emissao"_s, t.value(0, 3)}});
    // One matching row is enough. The refusal travels as an exception, so CancelaNotaAvulsa never
    // reaches the cancelling procedure.
    if (destino.rowCount() > 0) frame::LevantaRecusa({MensagemTransferenciaEntrada(), {}, {}, QMessageBox::Critical, {}});
}

} // namespace

// Declared in the header, which is why ChecaTransferencia can call it above this definition.
QString MensagemTransferenciaEntrada()
{
    return u"Não é possível cancelar a Nota de Saída porque já existe uma Nota de Entrada de mesmo número ligada à ela! "_s;
}

void CancelaNotaAvulsa(platform::Connection& banco, const QVariant& nota, const QVariant& empresa, const QString& motivo)
{
    platform::Transaction t(banco);
    try {
        // The check comes before the first write, so a refused cancellation has changed nothing
        // when it is rolled back.
        ChecaTransferencia(banco, nota);
        // The procedure runs before the UPDATE below, so the reason and 'C' written there are what
        // the two columns hold at the end, whatever the procedure leaves in them.
        banco.execute(u"CALL tulva_mat_pkg_nota_saida.cancela_nota_saida_avulsa(:sequencial_nota_saida)"_s,
                      {{u"sequencial_nota_saida"_s, nota}});
        banco.execute(u"UPDATE /*PRG# 4487*/ tulva_mat.nota_saida set Observacoes_Livros_Fiscais = :mensagem, Situacao = 'C' "
                      u"WHERE sequencial_nota_saida = :sequencial"_s,
                      {{u"mensagem"_s, motivo}, {u"sequencial"_s, nota}});
        // The flag is read as text and compared with "1". A null flag converts to an empty string
        // and so counts as a category without fixed assets.
        const QVariant patrimonial = banco.scalar(
            u"SELECT c.controle_patrimonial::text FROM tulva_ven.categoria_pedido c JOIN tulva_mat.nota_saida n "
            u"ON n.sequencial_categoria_pedido = c.sequencial_categoria_pedido WHERE n.sequencial_nota_saida = :nota"_s,
            {{u"nota"_s, nota}});
        if (patrimonial.toString() == u"1")
            banco.execute(u"CALL tulva_mat_pkg_item_nota_servico.restaura_bens_nota(:nota)"_s, {{u"nota"_s, nota}});
        // The titles with a collection instruction: each its cancelling receipt of the open value,
        // in one statement; then the settlement rule writes them off.
        const platform::Result titulos = banco.exec(uR"(
SELECT /*PRG# 4487*/ t.sequencial_titulo_receber,
       tulva_nfe_pkg_nota_fiscal.gera_cancelamento_titulo(t.sequencial_titulo_receber, CAST(:empresa AS numeric), t.valor, t.valor)
  FROM (SELECT r.sequencial_titulo_receber, p.codigo_baixa_cancelamento_nota, p.codigo_instrucao_cancelamento,
               tulva_fin_pkg_titulo_receber.valor_aberto(r.sequencial_titulo_receber) AS valor, count(*) AS instrucao
          FROM tulva_ven.parametros p, tulva_fin.instrucao_titulo i, tulva_fin.relacionamento_titulo_receber r
         WHERE p.codigo_empresa = :empresa AND i.sequencial_titulo_receber = r.sequencial_titulo_receber
           AND r.sequencial_nota_saida = :nota
         GROUP BY p.modo_cancelamento_titulo, p.codigo_baixa_cancelamento_nota, p.codigo_instrucao_cancelamento,
                  r.sequencial_titulo_receber) t
 ORDER BY t.sequencial_titulo_receber)"_s,
                                                    {{u"empresa"_s, empresa}, {u"nota"_s, nota}});
        // The inner query groups by title, so with one parameters row for the company a title with
        // three instructions still gives one receipt and one key. The keys travel as double, which
        // holds whole numbers exactly up to 2^53.
        QList<double> chaves;
        for (int i = 0; i < titulos.rowCount(); ++i) chaves << titulos.value(i, 0).toDouble();
        // With no title carrying an instruction the list is empty and the settlement is not
        // called. Otherwise it works on the same connection, so its writes belong to this
        // transaction.
        if (!chaves.isEmpty()) settlement::GravaLiquidacao(banco, chaves);
        t.commit();
    } catch (...) {
        // A rollback that fails, for instance on a lost connection, is swallowed here so that the
        // rethrow below still carries the first error, the one that explains why the cancellation
        // failed.
        try { t.rollback(); } catch (...) {}
        throw;
    }
}

// Only reads, and takes no lock itself; LiberaNotaAvulsa calls it again under its own lock. The
// left join keeps a note without an NF-e row in the result: its second column is then ' ', which
// blocks nothing.
QString RecusaLiberacao(platform::Connection& banco, const QVariant& nota)
{
    const platform::Result r = banco.exec(uR"(
SELECT /*PRG# 4486*/ COALESCE(n.situacao, ' '), COALESCE(nf.situacao, ' ')
  FROM tulva_mat.nota_saida n
  LEFT JOIN tulva_nfe.nota_fiscal nf ON nf.id_nota_fiscal = n.id_nota_fiscal
 WHERE n.sequencial_nota_saida = :nota)"_s,
                                          {{u"nota"_s, nota}});
    // This must come before the columns are read. It is also what stops LiberaNotaAvulsa for an
    // unknown key, since its FOR UPDATE then locks no row and raises nothing by itself.
    if (r.rowCount() == 0) return u"Nota não encontrada!"_s;
    const QString situacao = r.value(0, 0).toString();
    if (situacao == u"C" || situacao == u"R")
        return u"Não é possível liberar para uma nova impressão uma nota cancelada ou denegada!"_s;
    // Tested after the note's own situation, so a cancelled note whose NF-e is still 'A' gets the
    // message about cancelled or denied notes.
    if (r.value(0, 1).toString() == u"A") return u"Não é possível liberar para uma nova impressão uma nota com a NF-e autorizada!"_s;
    return {};
}

void LiberaNotaAvulsa(platform::Connection& banco, const QVariant& nota)
{
    platform::Transaction t(banco);
    try {
        // The row locked first, so a cancellation in another session is seen before the release.
        banco.exec(u"SELECT 1 FROM tulva_mat.nota_saida WHERE sequencial_nota_saida = :nota FOR UPDATE"_s, {{u"nota"_s, nota}});
        // The situation is read after the lock is held and before the UPDATE, so what was checked
        // cannot be changed by another session until this transaction ends.
        const QString recusa = RecusaLiberacao(banco, nota);
        // The text becomes an exception so that a refusal takes the same way out as a database
        // error: the catch rolls back, which also gives up the row lock.
        if (!recusa.isEmpty()) throw platform::Error(recusa);
        banco.execute(u"UPDATE /*PRG# 4486*/ tulva_mat.nota_saida SET situacao = 'G' WHERE sequencial_nota_saida = :sequencial_nota_saida"_s,
                      {{u"sequencial_nota_saida"_s, nota}});
        t.commit();
    } catch (...) {
        try { t.rollback(); } catch (...) {}
        throw;
    }
}

} // namespace tulva::manual_notes
