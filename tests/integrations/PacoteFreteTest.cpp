// The freight bills' database objects on real PostgreSQL: the equipment's description, the CT-e
// number counter, and TULVA_PEC.PKG_FRETE_CTRC: the documents GERA_NOTA makes in titles mode and
// outside it, what DESFAZER_NOTA removes (exactly those, never a settled title), CANCELA_FRETE, and
// the bills GERAR_FRETE makes of the notes of selection key 1 with its own refusals.
#include "FretesSupport.h"

#include "frame/ClausulaIn.h"
#include "platform/DatabaseError.h"

using namespace tulva;

namespace {

using test::Fretes;

TEST_F(Fretes, TheEquipmentsDescriptionIsItsTypeAndItsOwnNull_ForNoEquipment)
{
    EXPECT_EQ(banco().scalar("SELECT tulva_fro.descricao_equipamento(1601)").toString(), "CAVALO MECÂNICO VOLVO FH 6X4");
    // An unknown equipment gives NULL; isNull would fail on an empty text.
    EXPECT_TRUE(banco().scalar("SELECT tulva_fro.descricao_equipamento(9999)").isNull());
}

TEST_F(Fretes, TheCTeNumberIsEachCompanysNextFromItsCounter)
{
    EXPECT_EQ(banco().scalar("SELECT tulva_mat.gerar_numero_cte(1) FROM dual").toInt(), 1) << "a company without a counter starts at 1";
    EXPECT_EQ(banco().scalar("SELECT tulva_mat.gerar_numero_cte(1)").toInt(), 2);
    EXPECT_EQ(banco().scalar("SELECT tulva_mat.gerar_numero_cte(16)").toInt(), 1);
    // The counter keeps the last number given, not the next one: 41 stored makes the next call
    // return 42. The UPDATE needs company 16's row, which has to be there after the call above.
    banco().execute("UPDATE tulva_mat.numero_cte SET ultimo_numero = 41 WHERE codigo_empresa = 16");
    EXPECT_EQ(banco().scalar("SELECT tulva_mat.gerar_numero_cte(16)").toInt(), 42);
    // Company 1 goes on from 2 to 3, untouched by the calls and the change made for company 16.
    EXPECT_EQ(banco().scalar("SELECT tulva_mat.gerar_numero_cte(1)").toInt(), 3);
}

// GERA_NOTA of bill 101 with both sides wanted: P_EMPENHO_PAGAR 31 and the charge species 31.
void GeraNota(platform::Connection& banco, int id, double empenhoPagar, const QString& especie)
{
    // The two sides get different values (cost objects 7 and 8, commitments 31 and 32, due dates
    // 10 and 20 January), so a test sees it when one side's value lands in the other's document.
    // An empenhoPagar of 0 leaves the payable side out; a species of "0" or a null one leaves the
    // receivable out. QTime() makes the due times midnight.
    banco.execute(QStringLiteral("CALL tulva_pec_pkg_frete_ctrc.gera_nota(:id, :oc_pagar, :obs, :venc_pagar, :oc_receber, :especie, "
                                 ":venc_receber, :obs_receber, :empenho_receber, :empenho_pagar)"),
                  {{QStringLiteral("id"), id},
                   {QStringLiteral("oc_pagar"), 7},
                   {QStringLiteral("obs"), QStringLiteral("FRETE A PAGAR")},
                   {QStringLiteral("venc_pagar"), QDateTime(QDate(2027, 1, 10), QTime())},
                   {QStringLiteral("oc_receber"), 8},
                   {QStringLiteral("especie"), especie},
                   {QStringLiteral("venc_receber"), QDateTime(QDate(2027, 1, 20), QTime())},
                   {QStringLiteral("obs_receber"), QStringLiteral("FRETE A RECEBER")},
                   {QStringLiteral("empenho_receber"), QStringLiteral("32")},
                   {QStringLiteral("empenho_pagar"), empenhoPagar}});
}

TEST_F(Fretes, GeraNotaMakesThePayableTitleInTitlesModeAndTheReceivableFromThePayer)
{
    // Switches titles mode on for this test. The entry-note test sets nothing and relies on the
    // seeded configuration being outside this mode.
    banco().execute("UPDATE tulva.config_tulva SET gerar_titulo_frete_ctrc = 1");
    GeraNota(banco(), 16101, 31, QStringLiteral("31"));
    const platform::Result p = banco().exec("SELECT codigo_fornecedor, valor, codigo_objeto_custo, codigo_empenho, "
                                            "data_vencimento::date, observacao, numero_titulo FROM tulva_fin.titulo_pagar "
                                            "WHERE id_frete_ctrc = 16101");
    ASSERT_EQ(p.rowCount(), 1);
    EXPECT_EQ(p.value(0, 0).toInt(), 1601) << "the freight-title supplier";
    EXPECT_DOUBLE_EQ(p.value(0, 1).toDouble(), 330.96) << "the bill's total";
    EXPECT_EQ(p.value(0, 2).toInt(), 7);
    EXPECT_EQ(p.value(0, 3).toInt(), 31);
    EXPECT_EQ(p.value(0, 4).toDate(), QDate(2027, 1, 10));
    EXPECT_EQ(p.value(0, 5).toString(), "FRETE A PAGAR");
    // The title is named after the bill's number, 101, and not after its id, 16101.
    EXPECT_EQ(p.value(0, 6).toString(), "CTRC 101");
    const platform::Result r = banco().exec("SELECT codigo_cliente, valor, id_especie_cobranca, codigo_empenho, codigo_objeto_custo, "
                                            "data_vencimento::date FROM tulva_fin.titulo_receber WHERE id_frete_ctrc = 16101");
    ASSERT_EQ(r.rowCount(), 1);
    EXPECT_EQ(r.value(0, 0).toInt(), 16012) << "QUEMPAGA 1: the recipient pays";
    EXPECT_DOUBLE_EQ(r.value(0, 1).toDouble(), 330.96);
    EXPECT_EQ(r.value(0, 2).toInt(), 31);
    // Bound as the text "32" in GeraNota and stored as a number.
    EXPECT_EQ(r.value(0, 3).toInt(), 32);
    EXPECT_EQ(r.value(0, 4).toInt(), 8);
    EXPECT_EQ(r.value(0, 5).toDate(), QDate(2027, 1, 20));
    // In titles mode the payable side is the title alone, with no entry note beside it.
    EXPECT_EQ(conta("SELECT count(*) FROM tulva_mat.nota_entrada WHERE id_frete_ctrc = 16101"), 0);
    // Made again, the documents are replaced, never doubled.
    GeraNota(banco(), 16101, 31, QStringLiteral("31"));
    EXPECT_EQ(conta("SELECT count(*) FROM tulva_fin.titulo_pagar WHERE id_frete_ctrc = 16101"), 1);
    EXPECT_EQ(conta("SELECT count(*) FROM tulva_fin.titulo_receber WHERE id_frete_ctrc = 16101"), 1);
}

TEST_F(Fretes, OutsideTitlesModeThePayableSideIsAnEntryNoteAndASideLeftOutMakesNothing)
{
    // The species "0" leaves the receivable out while 31 still asks for the payable side, so the
    // entry note is the one document expected.
    GeraNota(banco(), 16101, 31, QStringLiteral("0"));
    const platform::Result e = banco().exec("SELECT sequencial_nota_entrada, codigo_fornecedor, nota_entrada, especie, serie, valor_total "
                                            "FROM tulva_mat.nota_entrada WHERE id_frete_ctrc = 16101");
    ASSERT_EQ(e.rowCount(), 1);
    EXPECT_EQ(e.value(0, 1).toInt(), 1601);
    EXPECT_EQ(e.value(0, 2).toInt(), 101);
    EXPECT_EQ(e.value(0, 3).toString(), "CTRC");
    EXPECT_EQ(e.value(0, 4).toString(), "U");
    EXPECT_DOUBLE_EQ(e.value(0, 5).toDouble(), 330.96);
    // The link runs both ways: the note carries the bill's id and the bill carries the note's
    // sequence. Undoing the documents has to clear both.
    EXPECT_EQ(coluna(16101, "sequencial_nota_entrada"), e.value(0, 0)) << "the bill links its entry note";
    EXPECT_EQ(conta("SELECT count(*) FROM tulva_fin.titulo_receber WHERE id_frete_ctrc = 16101"), 0) << "species 0: no receivable";
    EXPECT_EQ(conta("SELECT count(*) FROM tulva_fin.titulo_pagar WHERE id_frete_ctrc = 16101"), 0);
    // Both sides left out: what the bill had is undone and nothing is made.
    GeraNota(banco(), 16101, 0, QString());
    EXPECT_EQ(conta("SELECT count(*) FROM tulva_mat.nota_entrada WHERE id_frete_ctrc = 16101"), 0);
    // Had the link stayed, the bill would point to a note that is gone. The call with both sides
    // left out thus works as a plain undo.
    EXPECT_TRUE(coluna(16101, "sequencial_nota_entrada").isNull());
    // A cancelled bill makes no documents.
    EXPECT_THROW(GeraNota(banco(), 16103, 31, QStringLiteral("31")), platform::DatabaseError);
}

TEST_F(Fretes, GeraNotaRefusesAPayerThatIsNoCustomerAndACompanyWithoutSupplier)
{
    // A failed statement leaves a PostgreSQL transaction unusable until it is rolled back. The
    // savepoint brings it back after the first refusal and also restores the payer changed on the
    // next line. The second refusal needs none, as nothing runs after it.
    banco().execute("SAVEPOINT a");
    banco().execute("UPDATE tulva_pec.frete_ctrc SET quempaga = 0 WHERE id_frete_ctrc = 16101"); // the sender, no customer
    try {
        // With 0 for the payable side only the receivable is asked for, so the refusal comes from
        // the payer and not from the supplier.
        GeraNota(banco(), 16101, 0, QStringLiteral("31"));
        FAIL();
    } catch (const platform::DatabaseError& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains("não é cliente")) << e.what();
    }
    banco().execute("ROLLBACK TO SAVEPOINT a");
    banco().execute("UPDATE tulva_ven.parametros SET fornecedor_titulo_frete = NULL WHERE codigo_empresa = 1");
    try {
        // The reverse of the first case: a null species leaves the receivable out, and the missing
        // supplier is what stops the payable side.
        GeraNota(banco(), 16101, 31, QString());
        FAIL();
    } catch (const platform::DatabaseError& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains("Fornecedor Nota/Título não Configurado")) << e.what();
    }
}

TEST_F(Fretes, DesfazerNotaRemovesExactlyTheBillsDocumentsAndNeverASettledTitle)
{
    banco().execute("UPDATE tulva.config_tulva SET gerar_titulo_frete_ctrc = 1");
    GeraNota(banco(), 16101, 31, QStringLiteral("31"));
    // coalesce counts titles that belong to no bill as well: NULL <> 16101 is NULL in SQL, and the
    // WHERE would drop them. The count is taken after GeraNota, so just the undo can change it.
    const int outros = conta("SELECT count(*) FROM tulva_fin.titulo_receber WHERE coalesce(id_frete_ctrc, 0) <> 16101");
    banco().execute("CALL tulva_pec_pkg_frete_ctrc.desfazer_nota(16101)");
    EXPECT_EQ(conta("SELECT count(*) FROM tulva_fin.titulo_receber WHERE id_frete_ctrc = 16101"), 0);
    EXPECT_EQ(conta("SELECT count(*) FROM tulva_fin.titulo_pagar WHERE id_frete_ctrc = 16101"), 0);
    EXPECT_EQ(conta("SELECT count(*) FROM tulva_fin.titulo_receber WHERE coalesce(id_frete_ctrc, 0) <> 16101"), outros)
        << "bill 102's title and every other stay";
    // Bill 16104 covers the entry-note side: the note has to go and the bill's link to it be
    // cleared, as the titles did for 16101.
    banco().execute("CALL tulva_pec_pkg_frete_ctrc.desfazer_nota(16104)");
    EXPECT_EQ(conta("SELECT count(*) FROM tulva_mat.nota_entrada WHERE id_frete_ctrc = 16104"), 0);
    EXPECT_TRUE(coluna(16104, "sequencial_nota_entrada").isNull());
    // A receivable title written off (or with a receipt) keeps the bill's documents, naming the title.
    banco().execute("UPDATE tulva_fin.titulo_receber SET data_baixa = '2026-12-20' WHERE sequencial_titulo_receber = 16102");
    try {
        banco().execute("CALL tulva_pec_pkg_frete_ctrc.desfazer_nota(16102)");
        FAIL();
    } catch (const platform::DatabaseError& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains("O título CTRC 102 do CTRC já foi baixado")) << e.what();
    }
}

TEST_F(Fretes, CancelaFreteCancelsByTheDatabaseUserAndUndoesTheDocuments)
{
    banco().execute("CALL tulva_pec_pkg_frete_ctrc.cancela_frete(16102)");
    EXPECT_EQ(coluna(16102, "situacao").toString(), "C");
    EXPECT_EQ(coluna(16102, "usuario_cancelamento").toString(), frame::UsuarioBanco(banco()));
    // Compared with the server's date rather than the client's, so a different clock or time zone
    // on the test machine does not matter.
    EXPECT_EQ(coluna(16102, "data_cancelamento").toDateTime().date(), banco().scalar("SELECT current_date").toDate());
    EXPECT_EQ(conta("SELECT count(*) FROM tulva_fin.titulo_receber WHERE id_frete_ctrc = 16102"), 0);
    // An unknown bill is an error and not a silent no-op. It comes last because the failed call
    // leaves the transaction unusable.
    EXPECT_THROW(banco().execute("CALL tulva_pec_pkg_frete_ctrc.cancela_frete(99999)"), platform::DatabaseError);
}

void GerarFrete(platform::Connection& banco)
{
    // The notes are not among the arguments: the procedure takes them from selection key 1, which
    // the caller must fill first. The first argument is the romaneio the notes must belong to, and
    // the second comes back as the bill's sender.
    banco.execute(QStringLiteral("CALL tulva_pec_pkg_frete_ctrc.gerar_frete(1631, 16011, 1601, 1601, 1, 'carga paletizada', 1601, "
                                 "2500, 100, 2500, 1)"));
}

TEST_F(Fretes, GerarFreteMakesOnePendingBillPerChosenNote)
{
    // Bill 16101 carries note 16311, and a note already carried is refused, so the bill has to go
    // before the note can be billed again.
    banco().execute("DELETE FROM tulva_pec.frete_ctrc WHERE id_frete_ctrc = 16101");
    // Key 1 is emptied before it is filled, so that a number left in it cannot add a second bill.
    frame::LimpaClausulaIn(banco(), 1);
    frame::GravaClausulaInNumeros(banco(), 1, {16311});
    GerarFrete(banco());
    // The new bill's id is not known yet, so it is found by its note; column 0 then gives the id
    // for the transported-note check at the end.
    const platform::Result f = banco().exec(
        "SELECT id_frete_ctrc, numero_ctrc, serie, situacao, liberado, situacao_cte, id_entidade_remetente, id_entidade_destinatario, "
        "       endereco_destinatario, uf_destinatario, id_cidade_coleta, id_cidade_entrega, peso_frete, valor_subtotal, valor_total, "
        "       codigo_natureza_operacao, nota_saida_transportada, observacao, quempaga, transportadora "
        "  FROM tulva_pec.frete_ctrc WHERE sequencial_nota_saida = 16311");
    ASSERT_EQ(f.rowCount(), 1);
    // The number follows the company's highest: the gap left by the deleted bill 101 is not
    // filled.
    EXPECT_EQ(f.value(0, 1).toInt(), 106) << "the company's next number";
    EXPECT_EQ(f.value(0, 2).toString(), "A1");
    EXPECT_EQ(f.value(0, 3).toString(), "P") << "a new bill is pending by the table's default";
    EXPECT_EQ(f.value(0, 4).toInt(), 0);
    EXPECT_EQ(f.value(0, 5).toString(), "D");
    EXPECT_EQ(f.value(0, 6).toInt(), 16011);
    EXPECT_EQ(f.value(0, 7).toInt(), 16012) << "the note's customer";
    // The address, the state and the delivery city are not passed in the call; they belong to the
    // note's customer, 16012.
    EXPECT_EQ(f.value(0, 8).toString(), "Av. Paulista 1600");
    EXPECT_EQ(f.value(0, 9).toString(), "SP");
    EXPECT_EQ(f.value(0, 10).toInt(), 16001);
    EXPECT_EQ(f.value(0, 11).toInt(), 16002);
    EXPECT_DOUBLE_EQ(f.value(0, 12).toDouble(), 2500);
    EXPECT_DOUBLE_EQ(f.value(0, 13).toDouble(), 250.00);
    EXPECT_DOUBLE_EQ(f.value(0, 14).toDouble(), 250.00);
    EXPECT_EQ(f.value(0, 15).toInt(), 6353) << "MS to SP";
    EXPECT_EQ(f.value(0, 16).toInt(), 7001);
    // Passed in lower case by GerarFrete and stored in capitals.
    EXPECT_EQ(f.value(0, 17).toString(), "CARGA PALETIZADA");
    EXPECT_EQ(f.value(0, 18).toInt(), 1);
    EXPECT_EQ(f.value(0, 19).toInt(), 1601);
    // The note is recorded twice, as a number on the bill and as a row of its own table; both must
    // say 7001.
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM tulva_pec.frete_ctrc_nota WHERE id_frete_ctrc = %1 AND modelo_nf = '55' "
                                   "AND nota_fiscal_propria = 1 AND numero_documento = 7001").arg(f.value(0, 0).toLongLong())),
              1) << "the note is the bill's transported note";
}

TEST_F(Fretes, GerarFreteRefusesBeforeWritingAnything)
{
    banco().execute("DELETE FROM tulva_pec.frete_ctrc WHERE id_frete_ctrc = 16101");
    // Counted after the deletion above, so that deletion does not show as a difference later.
    const int antes = conta("SELECT count(*) FROM tulva_pec.frete_ctrc");
    frame::LimpaClausulaIn(banco(), 1);
    // Runs the generation, expects an error holding the given fragment, and leaves the transaction
    // fit for the next case. ADD_FAILURE is used because FAIL would return from the lambda at once
    // and skip the rollback to the savepoint.
    const auto recusa = [&](const char* trecho) {
        banco().execute("SAVEPOINT g");
        try {
            GerarFrete(banco());
            ADD_FAILURE() << trecho;
        } catch (const platform::DatabaseError& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QString::fromUtf8(trecho))) << e.what();
        }
        banco().execute("ROLLBACK TO SAVEPOINT g");
    };
    // An empty selection is refused; it does not count as a run that makes no bills.
    recusa("Nenhuma nota foi selecionada");
    // A note already carried stops the whole generation: the free note's bill is not made either.
    frame::GravaClausulaInNumeros(banco(), 1, {16311, 16312});
    recusa("A nota 7002 já possui o CTRC 102!");
    EXPECT_EQ(conta("SELECT count(*) FROM tulva_pec.frete_ctrc"), antes);
    frame::LimpaClausulaIn(banco(), 1);
    frame::GravaClausulaInNumeros(banco(), 1, {16321});
    // Note 7011 is on bill 16103. Cancelling that bill frees the note, so the run gets past the
    // "já possui" refusal and reaches the romaneio check, which is the one wanted here.
    banco().execute("UPDATE tulva_pec.frete_ctrc SET situacao = 'C' WHERE id_frete_ctrc = 16103");
    recusa("A nota 7011 não é do romaneio 1631!");
    EXPECT_EQ(conta("SELECT count(*) FROM tulva_pec.frete_ctrc"), antes);
}

} // namespace
