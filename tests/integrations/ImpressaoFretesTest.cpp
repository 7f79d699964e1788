// Printing freight bills from the register, headless on real PostgreSQL: the title step (the
// dialog's proposals, its cancellation and refusals, a mixed choice refused), the documents
// GERA_NOTA writes and the printed situation, the built-in layout's pages (golden pictures, read
// back by position), the preview that changes nothing, the configured routine (a name that is not
// exported generates nothing; an export receives the register), and the release for issue
// through the title step.
#include "FretesSupport.h"

#include "integrations/freight/ImpressaoFrete.h"
#include "integrations/freight/TF_Fretes_CTRC_Titulo.h"

#include "frame/TF_PesquisaGlobal2.h"
#include "platform/Error.h"
#include "platform/PrintingTestSupport.h"

#include <algorithm>

#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

using namespace tulva;
using namespace tulva::integrations::freight;

namespace {

// The text placed at (line, column) of a page; "" when none starts there.
QString em(const platform::MatrixPage& p, int linha, int coluna)
{
    // Both coordinates must match exactly: a text that merely runs across the column is not found,
    // and of two texts starting at the same place the first in the list wins. A right-aligned
    // value is therefore looked up by its computed first column, not by its right edge.
    for (const platform::MatrixText& t : p.texts)
        if (t.line == linha && t.column == coluna) return t.text;
    return {};
}
// Looks for any text on the line from a column rightwards, where em() wants one exact start. It
// serves the checks that something is absent: a misplaced text would slip past an em() check for
// "", but not past this one.
bool temLinha(const platform::MatrixPage& p, int linha, int desdeColuna)
{
    // Empty texts don't count, so a field placed with no content leaves the line blank.
    for (const platform::MatrixText& t : p.texts)
        if (t.line == linha && t.column >= desdeColuna && !t.text.isEmpty()) return true;
    return false;
}

// What the configured test routine was handed.
TF_Fretes_CTRC* g_registro = nullptr;
// A copy of the ids taken while the routine runs, so the test can compare them after the click
// without depending on the register's later selection.
QList<double> g_selecao;
// The argument is the address of a pointer to the register, not the register itself, hence the
// double indirection in the cast. The void* carries no type, so caller and routine must agree on
// this; casting straight to TF_Fretes_CTRC* would read the pointer variable's own bytes as an
// object.
void rotinaTeste(void* formulario)
{
    g_registro = *static_cast<TF_Fretes_CTRC**>(formulario);
    g_selecao = g_registro->FretesSelecionados();
}
// Both names lead to the same function and differ in kind. Configuring the second one, which is a
// boleto routine, shows that a matching name is not enough: the kind must match too, or the
// freight printing treats the name as not found.
const platform::ExportEntry kRotinas[] = {
    {"ex_imprime_ctrc_teste", platform::ExportKind::ImpressaoConhecimentoFrete, reinterpret_cast<void*>(&rotinaTeste)},
    {"ex_outra_rotina", platform::ExportKind::ImpressaoBoleto, reinterpret_cast<void*>(&rotinaTeste)},
};

// Fixture for printing and release. A test first switches the configuration by SQL or the helpers
// below, then chooses bills with escolhe(), queues the dialog's answer with dialogo(), and only
// then clicks, because the click runs the whole step including its modal dialogs. Afterwards it
// reads the database, the messages and the printed document.
class ImpressaoFretes : public test::Fretes {
protected:
    // The base data come first: the updates below change rows it must already have inserted, and
    // an UPDATE that finds no row changes nothing without an error.
    void SetUp() override
    {
        Fretes::SetUp();
        // What the title dialog proposes: company 1's freight parameters, its charge species,
        // cost objects and accounts.
        banco().execute("INSERT INTO tulva_fin.especie_cobranca (id_especie_cobranca, descricao) VALUES (1601, 'CARTEIRA FRETE')");
        // 1601 is the company's proposal for the receivable side. The other two exist so that
        // tests can tell a typed, linked or nature-given cost object from the proposed one.
        banco().execute("INSERT INTO tulva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) "
                        "VALUES (1601, 'FRETES', 1), (1602, 'LOGISTICA', 1), (1603, 'EXPEDICAO', 1)");
        // 1601 and 1603 are the receivable accounts inside and outside the company's region, 1602
        // the payable one. 1604 has zero in both ativo and tipo_empenho_financeiro, which earns it
        // two separate warnings when it is typed into the dialog.
        banco().execute("INSERT INTO tulva_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro) "
                        "VALUES (1601, 'RECEITA DE FRETES DENTRO', 1, 1), (1602, 'DESPESA DE FRETES', 1, 1), "
                        "       (1603, 'RECEITA DE FRETES FORA', 1, 1), (1604, 'CONTA INATIVA', 0, 0)");
        // No cost object is proposed for the payable side. That is why tests using that side type
        // 1602 themselves, and why leaving it blank can be tested as a refusal.
        banco().execute("UPDATE tulva_ven.parametros SET objeto_custo_receber_frete = 1601, especie_cobranca_frete = 1601, "
                        "       empenho_receber_de_frete = 1601, empenho_receber_fe_frete = 1603, empenho_frete = 1602 "
                        " WHERE codigo_empresa = 1");
        // Bill 102 pending again, without its old title.
        banco().execute("UPDATE tulva_pec.frete_ctrc SET situacao = 'P' WHERE id_frete_ctrc = 16102");
        // With the old title gone, whatever a test finds for bill 102 was made by that test, so
        // exact counts such as one title per bill hold.
        banco().execute("DELETE FROM tulva_fin.titulo_receber WHERE id_frete_ctrc = 16102");
        registro().RDprint1.outputFile = pasta.filePath("fretes.prn");
    }
    // Company 1's freight supplier becomes a group company: bills whose payer is company 1 (the
    // sender of 104-106 paying) are affiliate freight.
    void coligada() { banco().execute("UPDATE tulva_ven.entidade SET cpf_cnpj = '16.161.616/0001-84' WHERE id_entidade = 16001"); }
    // Bills paid by someone outside the group now get a receivable title, which brings up the
    // title dialog. Without this switch, and outside titles mode, such a bill prints with no
    // dialog at all.
    void terceiros() { banco().execute("UPDATE tulva_ven.parametros SET gerar_receber_frete_terceiro = 1 WHERE codigo_empresa = 1"); }
    // This switch and the two helpers above only turn things on. A test that needs them off again
    // within the same run writes the columns itself.
    void modoTitulos() { banco().execute("UPDATE tulva.config_tulva SET gerar_titulo_frete_ctrc = 1"); }
    // Adds up receivable titles, payable titles and entry notes, so it tells how many documents a
    // bill has but not of which kind. Bill 104 starts with an entry note of its own, hence the
    // tests that expect 1 for it after a refusal.
    int documentos(int id)
    {
        return conta(QStringLiteral("SELECT (SELECT count(*) FROM tulva_fin.titulo_receber WHERE id_frete_ctrc = %1) "
                                    "     + (SELECT count(*) FROM tulva_fin.titulo_pagar WHERE id_frete_ctrc = %1) "
                                    "     + (SELECT count(*) FROM tulva_mat.nota_entrada WHERE id_frete_ctrc = %1)")
                         .arg(id));
    }
    // The dialog as the test user answers it: the step looks at it, then OK or Cancel.
    void dialogo(std::function<void(TF_Fretes_CTRC_Titulo&)> olha, int resposta = QDialog::Accepted)
    {
        // The lambda runs later, when the click opens the dialog and this method has long
        // returned, so both arguments are captured by value. Capturing them by reference would
        // leave them dangling.
        ui.onModal([olha, resposta](QDialog& d) {
            auto* t = dynamic_cast<TF_Fretes_CTRC_Titulo*>(&d);
            // EXPECT and not ASSERT: a fatal assertion returns without a value, which doesn't
            // compile in a lambda that returns the dialog's answer. Should another dialog appear,
            // the failure is recorded and the dialog still gets its answer.
            EXPECT_NE(t, nullptr);
            if (t && olha) olha(*t);
            return resposta;
        });
    }
    // Dereferences an optional, so a document must have been printed already. Tests that expect no
    // printing ask lastDocument().has_value() instead.
    const platform::MatrixDocument& documento() { return *registro().RDprint1.lastDocument(); }

    // The directory and the print file in it are deleted with the fixture, so a file found there
    // comes from the current test.
    QTemporaryDir pasta;
};

TEST_F(ImpressaoFretes, PrintingTwoBillsOfAnOutsidePayerMakesTheirTitlesMarksThemPrintedAndPrintsAPageEach)
{
    terceiros();
    // Bill 102 gets a zero rate while bill 101 keeps its own, so one job shows both forms of the
    // tax line.
    banco().execute("UPDATE tulva_pec.frete_ctrc SET aliquota = 0, base_calculo = 0, valor_icms = 0 WHERE id_frete_ctrc = 16102");
    registro().FiltrarTipo();
    escolhe({16101, 16102});
    // The server's clock, read before the click: the titles' time of day is compared with it
    // below, and the client's clock could differ.
    const QDateTime antes = banco().scalar("SELECT localtimestamp(0)").toDateTime();
    dialogo([](TF_Fretes_CTRC_Titulo& t) {
        // An outside payer: only the receivable group, with the company's proposals (the sender's
        // state has no region 'DE': the account for outside the state).
        EXPECT_FALSE(t.gbPagar->isVisibleTo(&t));
        EXPECT_TRUE(t.gbReceber->isVisibleTo(&t));
        EXPECT_EQ(t.edObjetoCustoReceber->text(), "1601");
        EXPECT_EQ(t.lblObjetoCustoReceber->text(), "FRETES");
        EXPECT_EQ(t.edEspecie->text(), "1601");
        EXPECT_EQ(t.lblEspecie->text(), "CARTEIRA FRETE");
        EXPECT_EQ(t.edContaReceber->text(), "1603");
        EXPECT_EQ(t.lblContaReceber->text(), "RECEITA DE FRETES FORA");
        EXPECT_EQ(t.lblLegendaContaReceber->text(), "Empenho") << "not the unified chart";
        // Only the date is changed. The time of day is checked separately below, because the
        // stored due date carries one although the user picks just a day.
        t.edVencimentoReceber->setDate(QDate(2027, 1, 15));
        t.mmObservacaoReceber->setPlainText("FRETE DE TERCEIRO");
    });
    registro().B_Print->click();
    EXPECT_TRUE(ui.texts().isEmpty()) << ui.texts().join('|').toStdString();
    // One dialog for two bills: its answers apply to the whole choice, which is why both titles
    // are checked against the same species, account, due date and observation.
    EXPECT_EQ(ui.modalRuns(), 1);
    for (int id : {16101, 16102}) {
        EXPECT_EQ(coluna(id, "situacao").toString(), "I") << id;
        // The title holds a customer code, not an entity, so the payer is reached through the
        // customer's row.
        const platform::Result t = banco().exec(QStringLiteral("SELECT r.valor, r.id_especie_cobranca, r.codigo_objeto_custo, "
                                                               "       r.codigo_empenho, r.data_vencimento, r.observacao, c.id_entidade "
                                                               "  FROM tulva_fin.titulo_receber r "
                                                               "  JOIN tulva_fin.cliente c ON c.codigo_cliente = r.codigo_cliente "
                                                               " WHERE r.id_frete_ctrc = %1").arg(id));
        // Fatal, because the checks below read row 0. It also proves that printing makes exactly
        // one title for each bill.
        ASSERT_EQ(t.rowCount(), 1) << id;
        EXPECT_DOUBLE_EQ(t.value(0, 0).toDouble(), coluna(id, "valor_total").toDouble());
        EXPECT_EQ(t.value(0, 1).toInt(), 1601);
        EXPECT_EQ(t.value(0, 2).toInt(), 1601);
        EXPECT_EQ(t.value(0, 3).toInt(), 1603);
        EXPECT_EQ(t.value(0, 4).toDateTime().date(), QDate(2027, 1, 15));
        EXPECT_GE(t.value(0, 4).toDateTime().time(), antes.time()) << "the due date keeps the server's time of day";
        EXPECT_EQ(t.value(0, 5).toString(), "FRETE DE TERCEIRO");
        EXPECT_EQ(t.value(0, 6).toInt(), 16012) << "the recipient pays";
        EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM tulva_fin.titulo_pagar WHERE id_frete_ctrc = %1").arg(id)), 0);
    }

    // One job, a page a bill in the order chosen, read back by position from the bills' rows.
    const platform::MatrixDocument& doc = documento();
    EXPECT_EQ(doc.setup.lines, 48);
    EXPECT_EQ(doc.setup.columns, 100);
    EXPECT_EQ(doc.title, "Emissão dos Fretes");
    // The indexing that follows needs both pages, so a wrong count ends the test here.
    ASSERT_EQ(doc.pages.size(), 2u);
    const platform::MatrixPage& p1 = doc.pages[0];
    EXPECT_EQ(em(p1, 3, 77), "000101");
    EXPECT_EQ(em(p1, 23, 77), "000101");
    EXPECT_EQ(em(p1, 7, 57), "Campo Grande") << "the company's city";
    // The date is placed as three separate texts. em() gives "" for a missing one, so the joined
    // string comes out short and the comparison fails.
    EXPECT_EQ(em(p1, 7, 74) + em(p1, 7, 78) + em(p1, 7, 81), "01122026");
    EXPECT_EQ(em(p1, 9, 13), "Frigorífico Teste Ltda");
    EXPECT_EQ(em(p1, 14, 13), "Casa de Carnes Paulista Ltda");
    EXPECT_EQ(em(p1, 15, 13), "Av. Paulista 1600");
    EXPECT_EQ(em(p1, 22, 26), "X") << "QUEMPAGA 1";
    EXPECT_EQ(em(p1, 27, 62), "007001");
    // em() needs the first column: "12500,00" has 8 characters and ends at column 83, so it starts
    // at 83 - 8 + 1 = 76.
    EXPECT_EQ(em(p1, 27, 83 - 8 + 1), "12500,00") << "right-aligned at column 83";
    // The four figures of this line belong together: 12% of the base 295,50 is 35,46, and base
    // plus ICMS gives the total, 295,50 + 35,46 = 330,96.
    EXPECT_EQ(em(p1, 35, 44), "330,96");
    EXPECT_EQ(em(p1, 35, 59), "295,50");
    EXPECT_EQ(em(p1, 35, 68), "12,0");
    EXPECT_EQ(em(p1, 35, 79), "35,46");
    EXPECT_EQ(em(p1, 38, 6), "CAMPO GRANDE");
    EXPECT_EQ(em(p1, 38, 46), "SÃO PAULO");
    EXPECT_EQ(em(p1, 40, 59), "CARGA SEGURADA");
    const platform::MatrixPage& p2 = doc.pages[1];
    EXPECT_EQ(em(p2, 3, 77), "000102");
    // The total is still printed with a zero rate; only the columns to its right stay blank. The
    // check from column 59 onwards covers the places where bill 101 has its base (59), rate (68)
    // and ICMS (79).
    EXPECT_EQ(em(p2, 35, 44), "252,56");
    EXPECT_FALSE(temLinha(p2, 35, 59)) << "ALIQUOTA 0 prints no base, rate nor ICMS";
    // The picture covers the whole document, so it also catches a shifted or extra text at
    // positions that the single checks above don't read.
    test::expectGolden("frete_ctrc_aliquota_zero.txt", doc.picture());
    // Ties the file to the document in memory: what was sent out is exactly the ESC/P form of the
    // pages checked above.
    EXPECT_EQ(test::readFile(registro().RDprint1.outputFile), doc.toEscP());
    // The list shows them printed.
    ASSERT_TRUE(lista().locate("ID_FRETE_CTRC", 16101));
    // field() reads the list's current row, so the locate() before it has to succeed first.
    EXPECT_EQ(lista().field("SITUACAO").asString(), "I");

    // Cancelling a printed bill undoes the documents its printing made, and only its own.
    escolhe({16101});
    // The answer is queued before the click, since the question is asked and answered while the
    // click is still running.
    ui.answer(QMessageBox::Yes);
    registro().B_Cancelar->click();
    EXPECT_EQ(coluna(16101, "situacao").toString(), "C");
    EXPECT_EQ(documentos(16101), 0);
    EXPECT_EQ(documentos(16102), 1);
}

TEST_F(ImpressaoFretes, APrinterFailureKeepsTheBillsPrintedAndRefreshesTheList)
{
    // The folders "sem/pasta" are never created, so the output file cannot be opened and the job
    // fails. The title step doesn't interfere, because neither titles mode nor outside freight is
    // switched on.
    registro().RDprint1.outputFile = pasta.filePath("sem/pasta/fretes.prn");
    escolhe({16101});
    // Called directly and not through the button, so the exception reaches the macro instead of
    // having to travel through Qt's signal delivery.
    EXPECT_ANY_THROW(registro().ImprimeFretes(true));
    // The situation is stored before the printer is touched, and a printer failure does not take
    // it back.
    EXPECT_EQ(coluna(16101, "situacao").toString(), "I") << "\"&Liberar\" returns it";
    // The open-job state is asked of the class, not of one printer object, so a job left open by
    // the failure would outlive this print and be seen by later ones.
    EXPECT_FALSE(platform::MatrixPrinter::jobOpen());
    ASSERT_TRUE(lista().locate("ID_FRETE_CTRC", 16101));
    EXPECT_EQ(lista().field("SITUACAO").asString(), "I") << "the list read again";
}

TEST_F(ImpressaoFretes, ARuralRecipientWithoutAddressAndALongObservationPrintFromThePropertyAndCutAt390)
{
    // Bill 101 goes to the producer's rural property, its own address fields empty; its
    // observation with the insurance words runs past 400 characters, of which 390 are printed.
    banco().execute("UPDATE tulva_pec.frete_ctrc SET id_entidade_destinatario = 16015, propriedade_rural_destinatario = 1, "
                    "       id_propriedade_destinatario = 1601, endereco_destinatario = NULL, cidade_destinatario = '', "
                    "       uf_destinatario = NULL, observacao = rpad('OBSERVACAO LONGA' || chr(13) || chr(10), 200, '0123456789'), "
                    "       numero_rntrc = rpad('R', 20, 'r'), seguradora = rpad('S', 60, 's'), numero_apolice = rpad('P', 30, 'p'), "
                    "       averbacao = rpad('A', 40, 'a'), responsavel_seguro = 5 "
                    " WHERE id_frete_ctrc = 16101");
    // The bill was changed by SQL behind the register's back, so the list is filtered anew before
    // a bill is chosen from it.
    registro().FiltrarTipo();
    escolhe({16101});
    registro().B_Print->click();
    EXPECT_EQ(ui.modalRuns(), 0) << "neither affiliate nor outside payer, outside titles mode: no dialog";
    EXPECT_EQ(coluna(16101, "situacao").toString(), "I") << "GERA_NOTA runs with neither side";
    EXPECT_EQ(documentos(16101), 0);
    const platform::MatrixPage& p = documento().pages.at(0);
    EXPECT_EQ(em(p, 14, 13), "José Pecuarista");
    EXPECT_EQ(em(p, 15, 13), "FAZENDA BOA VISTA");
    EXPECT_EQ(em(p, 16, 13), "DOURADOS");
    EXPECT_EQ(em(p, 16, 65), "MS");
    EXPECT_EQ(em(p, 17, 13), "16.015.000/0001-03") << "the property's CNPJ";
    EXPECT_EQ(em(p, 17, 61), "28.300.123-4");
    const QString obs = banco().scalar("SELECT replace(observacao, chr(13) || chr(10), '  ') || ' RNTRC ' || numero_rntrc "
                                       "    || ' SEGURADORA ' || seguradora || ' APOLICE ' || numero_apolice "
                                       "    || ' AVERBACAO ' || averbacao || ' RESPONSAVEL SEGURO TOMADOR DO SERVICO' "
                                       "  FROM tulva_pec.frete_ctrc WHERE id_frete_ctrc = 16101").toString();
    // Each CR LF pair becomes two spaces, so the observation keeps its 200 characters. With the
    // labels and the padded fields that makes 200 + 27 + 72 + 39 + 51 + 38 = 427, enough for the
    // cut at 390 to remove something; a shorter text would pass without testing it.
    ASSERT_GT(obs.size(), 400);
    // The block's first line starts at column 59 and the six below it at 57. The pieces are joined
    // without separators, so a character lost or doubled at a line break, or a line starting
    // elsewhere, makes the result differ from the first 390 characters.
    QString impresso = em(p, 40, 59);
    for (int linha = 41; linha <= 46; ++linha) impresso += em(p, linha, 57);
    EXPECT_EQ(impresso, obs.left(390));
    // The cut text must not run on into the line below the block.
    EXPECT_FALSE(temLinha(p, 47, 1));
    // The block's seven lines are fed at 8 lines per inch, the form's others at 6.
    for (int linha = 1; linha <= 48; ++linha)
        EXPECT_EQ(p.spacingOf(linha, documento().setup.lpp),
                  linha >= 40 && linha <= 46 ? platform::LinesPerInch::Oito : platform::LinesPerInch::Seis) << linha;
    // The job's own setting stays at 6 lines per inch, so the 8 belongs to the individual lines;
    // it must not become the default for the rest of the form.
    EXPECT_EQ(documento().setup.lpp, platform::LinesPerInch::Seis);
    test::expectGolden("frete_ctrc_propriedade_observacao.txt", documento().picture());
}

TEST_F(ImpressaoFretes, PreviewChangesNothingAndOffersNoPrintButton)
{
    // Has to exist before the click, as it records the preview calls that are read below.
    test::AnsweringPrintServices servicos;
    // With this switch a real print of these bills would open the title dialog. That gives the
    // check for zero dialogs its meaning: without the switch there would be none in any case.
    terceiros();
    escolhe({16101, 16102});
    registro().B_Visualiza->click();
    EXPECT_EQ(ui.modalRuns(), 0) << "no title step";
    ASSERT_EQ(servicos.previewPages.size(), 1u);
    // One page for each chosen bill, as in a real print.
    EXPECT_EQ(servicos.previewPages[0], 2);
    EXPECT_FALSE(servicos.previewCanPrint[0]);
    for (int id : {16101, 16102}) {
        EXPECT_EQ(coluna(id, "situacao").toString(), "P");
        EXPECT_EQ(documentos(id), 0);
    }
    // The preview must not write to the printer's output either, so the file is never created.
    EXPECT_FALSE(QFile::exists(registro().RDprint1.outputFile));
}

TEST_F(ImpressaoFretes, AConfiguredRoutineIsResolvedFirstAndReceivesTheRegister)
{
    // Chosen once for all the clicks below. This works because a refused print leaves the bills
    // pending and the choice as it was.
    escolhe({16101, 16102});
    // Replaces the register's table of routines with the two test entries, so the configured names
    // are resolved against these alone.
    registro().TabelaRotinas = platform::ExportTable(kRotinas);
    // A name that is not exported (or of another kind): the message, nothing generated or printed.
    for (const char* nome : {"ex_nao_existe", "ex_outra_rotina"}) {
        banco().execute(QStringLiteral("UPDATE tulva.config_tulva SET imprime_ctrc = '%1'").arg(QString::fromLatin1(nome)));
        registro().B_Print->click();
        EXPECT_EQ(ultima(), "Não foi possível executar a impressão do(s) Conhecimento(s) de Transportes Rodoviário de Cargas!") << nome;
        // The routine is resolved before anything is generated. Done the other way round, a wrong
        // name would leave bills marked as printed with nothing on paper.
        EXPECT_EQ(coluna(16101, "situacao").toString(), "P") << nome;
        EXPECT_EQ(coluna(16102, "situacao").toString(), "P") << nome;
        EXPECT_FALSE(registro().RDprint1.lastDocument().has_value());
    }
    // The export of that name gets the register, after the bills were generated and printed.
    banco().execute("UPDATE tulva.config_tulva SET imprime_ctrc = '  ex_imprime_ctrc_teste '");
    // The global may still hold a pointer from an earlier call, so it is cleared to make sure that
    // this click sets it. The name just configured has blanks around it while the table entry has
    // none, so it must be trimmed before the lookup.
    g_registro = nullptr;
    registro().B_Print->click();
    // Compares addresses: the routine works on the very register that was clicked, not on a copy.
    EXPECT_EQ(g_registro, &registro());
    // The selection is still there when the routine runs, complete and in the order chosen.
    EXPECT_EQ(g_selecao, (QList<double>{16101, 16102}));
    EXPECT_EQ(coluna(16101, "situacao").toString(), "I");
    EXPECT_EQ(coluna(16102, "situacao").toString(), "I");
    EXPECT_FALSE(registro().RDprint1.lastDocument().has_value()) << "the built-in layout is not printed";
}

TEST_F(ImpressaoFretes, TheTitleStepStopsOnCancelAndOnEachRefusalWithNothingWritten)
{
    // In titles mode bill 101 brings up the dialog although its payer is not affiliated and
    // terceiros() was not called.
    modoTitulos();
    escolhe({16101});
    // One refusal for each row: what is done in the dialog, how it is closed, and the message
    // expected. An empty olha means that the dialog is closed without being looked at.
    struct Caso {
        const char* nome;
        std::function<void(TF_Fretes_CTRC_Titulo&)> olha;
        int resposta;
        QString mensagem;
    } casos[] = {
        {"cancelled", {}, QDialog::Rejected, TituloCancelado()},
        {"no species", [](TF_Fretes_CTRC_Titulo& t) { t.edEspecie->clear(); }, QDialog::Accepted,
         "Dados para o Titulo a Receber não informados!\rO frete não será impresso."},
    };
    // The cases share one bill and one choice. Each refusal leaves the bill pending, so the next
    // case starts from the same state.
    for (const Caso& c : casos) {
        dialogo(c.olha, c.resposta);
        registro().B_Print->click();
        EXPECT_EQ(ultima(), c.mensagem.toStdString()) << c.nome;
        EXPECT_EQ(coluna(16101, "situacao").toString(), "P") << c.nome;
        EXPECT_EQ(documentos(16101), 0) << c.nome;
        EXPECT_FALSE(registro().RDprint1.lastDocument().has_value()) << c.nome;
    }
    // Affiliate freight whose nature includes the payable title needs its cost object.
    banco().execute("UPDATE tulva.config_tulva SET gerar_titulo_frete_ctrc = 0");
    banco().execute("UPDATE tulva_pec.natureza_carga SET inclui_titulo_pagar = 1 WHERE id_natureza_carga = 1601");
    // Bill 104 is made pending while its entry note stays in place, so the test can see whether a
    // refused print touches documents made earlier.
    banco().execute("UPDATE tulva_pec.frete_ctrc SET situacao = 'P' WHERE id_frete_ctrc = 16104");
    coligada();
    registro().FiltrarTipo();
    escolhe({16104});
    dialogo([](TF_Fretes_CTRC_Titulo& t) {
        EXPECT_TRUE(t.gbPagar->isVisibleTo(&t));
        EXPECT_EQ(t.gbPagar->title(), "Nota de Entrada");
        EXPECT_FALSE(t.gbReceber->isVisibleTo(&t));
        EXPECT_FALSE(t.edVencimentoPagar->isVisibleTo(&t));
        EXPECT_EQ(t.edContaPagar->text(), "1602");
        EXPECT_EQ(t.lblContaPagar->text(), "DESPESA DE FRETES");
        // Saves a picture of the dialog with only the entry note's side showing.
        test::SalvaRetrato(t, "fretes_ctrc_titulo_nota_entrada.png");
    });
    registro().B_Print->click();
    // The dialog was accepted with the payable cost object still blank, since the company's
    // parameters propose none.
    EXPECT_EQ(ultima(), "Objeto de custo do Titulo a Pagar/Nota Entrada não informado!\rO frete não será impresso.");
    EXPECT_EQ(coluna(16104, "situacao").toString(), "P");
    EXPECT_EQ(documentos(16104), 1) << "its old entry note is left as it was";

    // With the cost object the entry note is made afresh and the bill printed.
    const qsizetype vistas = ui.texts().size();
    // The same bill and choice as in the refusal above; the cost object is the only thing that
    // changes, so it alone decides between refusal and printing.
    dialogo([](TF_Fretes_CTRC_Titulo& t) { t.edObjetoCustoPagar->setText("1602"); });
    registro().B_Print->click();
    // Messages add up over the test and the refusals above are still in the list, so the count is
    // compared instead of expecting an empty list.
    EXPECT_EQ(ui.texts().size(), vistas) << ui.texts().join('|').toStdString();
    EXPECT_EQ(coluna(16104, "situacao").toString(), "I");
    // The old note's key is 16104, the same as the bill's. Leaving that key out of the count makes
    // sure the note found is a new one.
    EXPECT_EQ(conta("SELECT count(*) FROM tulva_mat.nota_entrada WHERE id_frete_ctrc = 16104 AND sequencial_nota_entrada <> 16104"), 1);
    EXPECT_EQ(conta("SELECT count(*) FROM tulva_fin.titulo_receber WHERE id_frete_ctrc = 16104"), 0);

    // Without a freight-title supplier nothing is generated.
    banco().execute("UPDATE tulva_pec.frete_ctrc SET situacao = 'P' WHERE id_frete_ctrc = 16104");
    banco().execute("UPDATE tulva_ven.parametros SET fornecedor_titulo_frete = NULL WHERE codigo_empresa = 1");
    registro().FiltrarTipo();
    escolhe({16104});
    // The cost object is filled in so that the earlier refusal cannot be the one that stops this
    // print.
    dialogo([](TF_Fretes_CTRC_Titulo& t) { t.edObjetoCustoPagar->setText("1602"); });
    registro().B_Print->click();
    EXPECT_EQ(ultima(), "Fornecedor Nota/Título não Configurado!\rConfigure em Parâmetros Venda -> Aba Frete -> Entrada - CTRC");
    EXPECT_EQ(ui.messages().last().caption, "Atenção");
    // This refusal comes after the dialog was answered, and the bill must still end up pending,
    // not half processed.
    EXPECT_EQ(coluna(16104, "situacao").toString(), "P");
}

TEST_F(ImpressaoFretes, AChoiceOfBillsOfAnotherPayerKindThanTheCurrentOneIsRefusedNamingIt)
{
    coligada();
    banco().execute("UPDATE tulva_pec.frete_ctrc SET situacao = 'P' WHERE id_frete_ctrc = 16104");
    registro().FiltrarTipo();
    // 104 is affiliate freight, 101 is not; 104 is the current bill.
    escolhe({16101, 16104});
    registro().B_Print->click();
    EXPECT_EQ(ui.texts(), QStringList{"O CTRC 101 não tem o mesmo tomador (frete coligado ou de terceiros) do CTRC atual: "
                                      "imprima-o ou libere-o separadamente!\rO frete não será impresso."});
    // No answer was queued: the payers are compared before the title step opens, so the user
    // doesn't fill in a dialog only to be refused.
    EXPECT_EQ(ui.modalRuns(), 0);
    // The whole choice is refused, including bill 104, which does match the current one.
    for (int id : {16101, 16104}) EXPECT_EQ(coluna(id, "situacao").toString(), "P") << id;
    EXPECT_EQ(documentos(16101), 0);
    EXPECT_EQ(documentos(16104), 1) << "its entry note untouched";
}

TEST_F(ImpressaoFretes, TheReleaseForIssueGeneratesTheDocumentsThroughTheTitleStep)
{
    banco().execute("UPDATE tulva_ven.parametros SET utiliza_cte = 1 WHERE codigo_empresa = 1");
    modoTitulos();
    banco().execute("UPDATE tulva_pec.natureza_carga SET inclui_titulo_pagar = 1 WHERE id_natureza_carga = 1601");
    // The parameter was changed by SQL, so the register has to read its parameters again before
    // the click.
    registro().LeParametros();
    registro().FiltrarTipo();
    escolhe({16101});
    // No print in this window yet: the due dates proposed are the zero date.
    dialogo([](TF_Fretes_CTRC_Titulo& t) {
        EXPECT_EQ(t.edVencimentoReceber->date(), QDate(1899, 12, 30));
        EXPECT_EQ(t.edVencimentoPagar->date(), QDate(1899, 12, 30));
        EXPECT_EQ(t.gbPagar->title(), "Título a Pagar");
        EXPECT_TRUE(t.edVencimentoPagar->isVisibleTo(&t));
        // The two sides get different dates, so a payable title stored with the receivable date
        // would show up in the check below.
        t.edVencimentoPagar->setDate(QDate(2027, 2, 1));
        t.edVencimentoReceber->setDate(QDate(2027, 2, 2));
        t.edObjetoCustoPagar->setText("1602");
        test::SalvaRetrato(t, "fretes_ctrc_titulo_pagar.png");
    });
    registro().B_LiberaEmissao->click();
    EXPECT_TRUE(ui.texts().isEmpty()) << ui.texts().join('|').toStdString();
    // A release sets its own flag and the CT-e situation, and leaves the printed situation alone.
    EXPECT_EQ(coluna(16101, "liberado").toInt(), 1);
    EXPECT_EQ(coluna(16101, "situacao_cte").toString(), "D");
    EXPECT_EQ(coluna(16101, "situacao").toString(), "P") << "a release does not print";
    // Titles mode for freight that is not affiliate: the payable title to the supplier; the
    // receivable side is not used.
    const platform::Result t = banco().exec("SELECT codigo_fornecedor, valor, codigo_empenho, codigo_objeto_custo, data_vencimento "
                                            "  FROM tulva_fin.titulo_pagar WHERE id_frete_ctrc = 16101");
    ASSERT_EQ(t.rowCount(), 1);
    EXPECT_EQ(t.value(0, 0).toInt(), 1601);
    // The title is for the bill's full value, the same 330,96 that its printed page shows as the
    // total.
    EXPECT_DOUBLE_EQ(t.value(0, 1).toDouble(), 330.96);
    EXPECT_EQ(t.value(0, 2).toInt(), 1602);
    EXPECT_EQ(t.value(0, 3).toInt(), 1602);
    EXPECT_EQ(t.value(0, 4).toDateTime().date(), QDate(2027, 2, 1));
    EXPECT_EQ(conta("SELECT count(*) FROM tulva_fin.titulo_receber WHERE id_frete_ctrc = 16101"), 0);
}

TEST_F(ImpressaoFretes, PrintAndReleasePassTheSameSidesToGeraNotaAndOnlyPrintingMarksTheBill)
{
    banco().execute("UPDATE tulva_ven.parametros SET utiliza_cte = 1 WHERE codigo_empresa = 1");
    banco().execute("UPDATE tulva_pec.natureza_carga SET inclui_titulo_pagar = 1 WHERE id_natureza_carga = 1601");
    // The switches of a case decide which documents are expected. For example, bill 104 with an
    // affiliated payer gives just an entry note outside titles mode (0, 1, 0), but a payable and a
    // receivable title in titles mode (1, 0, 1). The three last numbers are the exact row counts
    // after a print as well as after a release.
    struct Caso {
        const char* nome;
        int frete;
        int titulos, terceiros;
        bool coligada;
        int pagar, entrada, receber; // documents GERA_NOTA made for the bill
    } casos[] = {
        {"outside payer: the receivable side", 16101, 0, 1, false, 0, 0, 1},
        {"titles mode, not affiliate: the payable side", 16101, 1, 0, false, 1, 0, 0},
        {"affiliate outside titles mode: the entry note", 16104, 0, 0, true, 0, 1, 0},
        {"affiliate in titles mode: both sides", 16104, 1, 0, true, 1, 0, 1},
    };
    // The group company paying bill 104 (its sender, company 1's own entity) as a customer, for
    // the receivable title of an affiliate freight in titles mode.
    banco().execute("INSERT INTO tulva_fin.cliente (codigo_cliente, razao_social, tipo_pessoa, cpf_cnpj, cidade, uf, id_entidade) "
                    "VALUES (16011, 'Frigorífico Teste Ltda', 'J', '12.345.678/0001-90', 'Campo Grande', 'MS', 16011)");
    for (const Caso& c : casos) {
        // Every case runs twice, by the print button and by the release button, with the same
        // dialog answers and the same documents expected. Only the bill's own flags may differ at
        // the end.
        for (const bool impressao : {true, false}) {
            const std::string nome = std::string(c.nome) + (impressao ? " (print)" : " (release)");
            // The eight rounds share one database, so every switch is written each time, off as
            // well as on. The helpers that only turn things on would let one case leak into the
            // next.
            banco().execute("UPDATE tulva.config_tulva SET gerar_titulo_frete_ctrc = :t", {{"t", c.titulos}});
            banco().execute("UPDATE tulva_ven.parametros SET gerar_receber_frete_terceiro = :t WHERE codigo_empresa = 1",
                            {{"t", c.terceiros}});
            banco().execute("UPDATE tulva_ven.entidade SET cpf_cnpj = :cnpj WHERE id_entidade = 16001",
                            {{"cnpj", c.coligada ? "16.161.616/0001-84" : "16.001.000/0001-46"}});
            banco().execute("UPDATE tulva_pec.frete_ctrc SET situacao = 'P', liberado = 0, situacao_cte = NULL WHERE id_frete_ctrc = :id",
                            {{"id", c.frete}});
            // Removes what the previous round made, and then any entry note still left, including
            // the one bill 104 starts with. Otherwise the counts below would mix documents of
            // several rounds.
            banco().execute("CALL tulva_pec_pkg_frete_ctrc.desfazer_nota(:id)", {{"id", c.frete}});
            banco().execute("DELETE FROM tulva_mat.nota_entrada WHERE id_frete_ctrc = :id", {{"id", c.frete}});
            registro().LeParametros();
            registro().FiltrarTipo();
            escolhe({c.frete});
            // Both sides are filled in whichever groups the case shows. Values typed on a side
            // that isn't used must not produce a document, which the zero counts prove.
            dialogo([](TF_Fretes_CTRC_Titulo& t) {
                t.edObjetoCustoPagar->setText("1602");
                t.edVencimentoPagar->setDate(QDate(2027, 2, 1));
                t.edVencimentoReceber->setDate(QDate(2027, 1, 15));
                t.mmObservacaoPagar->setPlainText("LADO PAGAR");
                t.mmObservacaoReceber->setPlainText("LADO RECEBER");
            });
            const qsizetype vistas = ui.texts().size();
            (impressao ? registro().B_Print : registro().B_LiberaEmissao)->click();
            EXPECT_EQ(ui.texts().size(), vistas) << nome << ": " << ui.texts().join('|').toStdString();
            // A table name cannot be a bound parameter, so it goes into the text of the query,
            // while the bill's id is bound.
            const auto documentosDe = [&](const char* tabela) {
                return banco().scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE id_frete_ctrc = :id").arg(QLatin1String(tabela)),
                                      {{"id", c.frete}}).toInt();
            };
            EXPECT_EQ(documentosDe("tulva_fin.titulo_pagar"), c.pagar) << nome;
            EXPECT_EQ(documentosDe("tulva_mat.nota_entrada"), c.entrada) << nome;
            EXPECT_EQ(documentosDe("tulva_fin.titulo_receber"), c.receber) << nome;
            // A side used carries the dialog's values.
            if (c.pagar) {
                const platform::Result r = banco().exec("SELECT codigo_objeto_custo, codigo_empenho, data_vencimento, observacao "
                                                        "  FROM tulva_fin.titulo_pagar WHERE id_frete_ctrc = :id", {{"id", c.frete}});
                EXPECT_EQ(r.value(0, 0).toInt(), 1602) << nome;
                EXPECT_EQ(r.value(0, 1).toInt(), 1602) << nome;
                EXPECT_EQ(r.value(0, 2).toDateTime().date(), QDate(2027, 2, 1)) << nome;
                EXPECT_EQ(r.value(0, 3).toString(), "LADO PAGAR") << nome;
            }
            if (c.entrada) {
                // The entry note takes its observation from the payable side, as it stands in for
                // the payable title outside titles mode.
                EXPECT_EQ(banco().scalar("SELECT observacoes FROM tulva_mat.nota_entrada WHERE id_frete_ctrc = :id", {{"id", c.frete}})
                              .toString(), "LADO PAGAR") << nome;
            }
            if (c.receber) {
                const platform::Result r = banco().exec("SELECT id_especie_cobranca, codigo_empenho, data_vencimento, observacao "
                                                        "  FROM tulva_fin.titulo_receber WHERE id_frete_ctrc = :id", {{"id", c.frete}});
                EXPECT_EQ(r.value(0, 0).toInt(), 1601) << nome;
                EXPECT_EQ(r.value(0, 2).toDateTime().date(), QDate(2027, 1, 15)) << nome;
                EXPECT_EQ(r.value(0, 3).toString(), "LADO RECEBER") << nome;
            }
            // The two ways end in opposite pairs: a print gives situacao "I" with liberado 0, a
            // release gives "P" with liberado 1.
            EXPECT_EQ(coluna(c.frete, "situacao").toString(), impressao ? "I" : "P") << nome;
            EXPECT_EQ(coluna(c.frete, "liberado").toInt(), impressao ? 0 : 1) << nome;
        }
    }
}

TEST_F(ImpressaoFretes, AReleaseProposesTheDueDatesOfTheWindowsLastPrint)
{
    banco().execute("UPDATE tulva_ven.parametros SET utiliza_cte = 1 WHERE codigo_empresa = 1");
    terceiros();
    registro().LeParametros();
    registro().FiltrarTipo();
    escolhe({16101});
    // This date must be remembered by the register window itself, since the dialog of the second
    // bill is expected to propose it.
    dialogo([](TF_Fretes_CTRC_Titulo& t) { t.edVencimentoReceber->setDate(QDate(2027, 3, 10)); });
    registro().B_Print->click();
    // Fatal, because the rest of the test rests on this print having gone through.
    ASSERT_EQ(coluna(16101, "situacao").toString(), "I");
    // Releasing another bill in the same window: the print's receivable due date is proposed and used.
    escolhe({16102});
    // Captured by reference, which works here because the dialog opens during the click below,
    // while this variable is still in scope.
    QDate proposta;
    dialogo([&proposta](TF_Fretes_CTRC_Titulo& t) { proposta = t.edVencimentoReceber->date(); });
    registro().B_LiberaEmissao->click();
    EXPECT_EQ(proposta, QDate(2027, 3, 10));
    EXPECT_EQ(coluna(16102, "liberado").toInt(), 1);
    // The second dialog was accepted without touching the date, so the stored value is the
    // proposal itself.
    EXPECT_EQ(banco().scalar("SELECT data_vencimento FROM tulva_fin.titulo_receber WHERE id_frete_ctrc = 16102").toDateTime().date(),
              QDate(2027, 3, 10));
}

TEST_F(ImpressaoFretes, TheSendersRegionPicksTheReceivableAccountInsideOrOutsideTheCompanysRegion)
{
    // Bill 101 goes from company 1's sender in MS (company 1 is in MS) to a recipient in SP.
    const FatosTitulo titulos{false, true, false, 1};
    // The dialog is built and prepared directly, without the register, so the due dates that a
    // window would hand over are made up here.
    DadosTitulo dados;
    dados.vencimentoPagar = dados.vencimentoReceber = QDateTime(QDate(2027, 1, 5), QTime(8, 0));
    // The statements add up, so the order of the cases matters. With MS at 5 and the rest at 3,
    // the sender in MS matches and gets 1601. Moved to SP (3 against 5) it gets 1603; once every
    // state is 5 it gets 1601 again; with MS set to NULL nothing matches and 1603 returns. The
    // last case changes the recipient's state, and no account is proposed.
    struct Caso {
        const char* nome;
        const char* sql;
        QString conta;
    } casos[] = {
        {"no region on any state", "SELECT 1", "1603"},
        {"the sender's state in the company's region", "UPDATE tulva_mat.estado SET codigo_regiao_uf = CASE uf WHEN 'MS' THEN 5 ELSE 3 END",
         "1601"},
        {"the sender in SP, another region", "UPDATE tulva_ven.entidade SET uf = 'SP' WHERE id_entidade = 16011", "1603"},
        {"SP in the company's region too", "UPDATE tulva_mat.estado SET codigo_regiao_uf = 5", "1601"},
        {"the company's state without a region", "UPDATE tulva_mat.estado SET codigo_regiao_uf = NULL WHERE uf = 'MS'", "1603"},
        {"the recipient's state unknown", "UPDATE tulva_pec.frete_ctrc SET uf_destinatario = 'RJ' WHERE id_frete_ctrc = 16101", ""},
    };
    for (const Caso& c : casos) {
        banco().execute(QString::fromLatin1(c.sql));
        // A new dialog for each case, prepared after the SQL, so no value from the case before can
        // remain in its boxes.
        TF_Fretes_CTRC_Titulo t(banco());
        t.Prepara(16101, 1, titulos, dados);
        EXPECT_EQ(t.edContaReceber->text(), c.conta) << c.nome;
        // The description must follow the code; with no code proposed the label has to be empty
        // too.
        EXPECT_EQ(t.lblContaReceber->text(), c.conta == "1601" ? "RECEITA DE FRETES DENTRO" : c.conta == "1603" ? "RECEITA DE FRETES FORA" : "")
            << c.nome;
    }
}

TEST_F(ImpressaoFretes, TheDialogLocksTheNaturesItemsAndFollowsTheAccountsCostObjects)
{
    const FatosTitulo titulos{false, true, false, 1};
    DadosTitulo dados;
    dados.vencimentoPagar = dados.vencimentoReceber = QDateTime(QDate(2027, 1, 5), QTime(8, 0));
    // The nature fixes both accounts and both cost objects: shown, locked.
    banco().execute("UPDATE tulva_pec.natureza_carga SET codigo_empenho_pagar = 1601, objeto_custo_pagar = 1603, "
                    "       codigo_empenho_receber = 1602, objeto_custo_receber = 1602 WHERE id_natureza_carga = 1601");
    {
        TF_Fretes_CTRC_Titulo t(banco());
        t.Prepara(16101, 1, titulos, dados);
        // The nature's values are chosen to differ from the company's proposals: 1601 here against
        // the company's 1602, and 1602 on the receivable side against 1603. Seeing them in the
        // boxes shows that the nature takes precedence.
        EXPECT_EQ(t.edContaPagar->text(), "1601");
        EXPECT_EQ(t.edObjetoCustoPagar->text(), "1603");
        EXPECT_EQ(t.lblObjetoCustoPagar->text(), "EXPEDICAO");
        EXPECT_EQ(t.edContaReceber->text(), "1602");
        EXPECT_EQ(t.edObjetoCustoReceber->text(), "1602");
        EXPECT_EQ(t.edEspecie->text(), "1601") << "the species is the company's";
        EXPECT_EQ(t.edVencimentoReceber->date(), QDate(2027, 1, 5));
        for (QLineEdit* e : {t.edContaPagar, t.edObjetoCustoPagar, t.edContaReceber, t.edObjetoCustoReceber})
            EXPECT_FALSE(e->isEnabled()) << e->objectName().toStdString();
        // The nature does not supply the species, so its box stays open for the user.
        EXPECT_TRUE(t.edEspecie->isEnabled());
    }
    // Takes the nature's values away again; the cases below look at the company's proposals, which
    // the nature would otherwise override.
    banco().execute("UPDATE tulva_pec.natureza_carga SET codigo_empenho_pagar = NULL, objeto_custo_pagar = NULL, "
                    "       codigo_empenho_receber = NULL, objeto_custo_receber = NULL WHERE id_natureza_carga = 1601");

    // The unified chart: the receivable account 1603 is a leaf ledger account of company 1 taking
    // cost centres; with one linked cost object it fills the side's, with two it is left to choose,
    // without cost centres it is cleared.
    banco().execute("UPDATE tulva.config_tulva SET plano_contas_unificado = 1");
    // The ledger accounts carry the codes already proposed, 1603 and 1602, in conta, while links
    // to cost objects use the key 91603. Account 1602 takes no cost centres, which is why the
    // payable cost object stays empty in every case below.
    banco().execute("INSERT INTO tulva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, possui_centro_custo) "
                    "VALUES (91603, 1, '1603', 'RECEITA DE FRETES', 1), (91602, 1, '1602', 'DESPESA DE FRETES', 0)");
    // These cases add up as well. No link leaves the company's 1601 open to change; a link to 1602
    // fills that in and locks it; a second link, to 1603, makes the choice ambiguous, so 1601 is
    // back and open; switching cost centres off empties and locks the box although both links
    // remain.
    struct Caso {
        const char* nome;
        const char* sql;
        QString custo;
        bool somenteLeitura;
    } casos[] = {
        {"none linked", "SELECT 1", "1601", false},
        {"one linked", "INSERT INTO tulva_fis.conta_contabil_objeto_custo VALUES (91603, 1602)", "1602", true},
        {"two linked", "INSERT INTO tulva_fis.conta_contabil_objeto_custo VALUES (91603, 1603)", "1601", false},
        {"no cost centres", "UPDATE tulva_fis.conta_contabil SET possui_centro_custo = 0 WHERE codigo_conta_contabil = 91603", "",
         true},
    };
    for (const Caso& c : casos) {
        banco().execute(QString::fromLatin1(c.sql));
        TF_Fretes_CTRC_Titulo t(banco());
        t.Prepara(16101, 1, titulos, dados);
        EXPECT_EQ(t.lblLegendaContaReceber->text(), "Conta Contábil") << c.nome;
        EXPECT_EQ(t.edContaReceber->text(), "1603") << c.nome;
        EXPECT_EQ(t.edObjetoCustoReceber->text(), c.custo) << c.nome;
        // The account locks the box as read-only, whereas the nature's values above disable it, so
        // the two locks are checked by different properties.
        EXPECT_EQ(t.edObjetoCustoReceber->isReadOnly(), c.somenteLeitura) << c.nome;
        EXPECT_TRUE(t.edObjetoCustoPagar->text().isEmpty()) << c.nome << ": the payable account 1602 takes no cost centres";
    }
    EXPECT_TRUE(ui.texts().isEmpty()) << ui.texts().join('|').toStdString();

    // The cost-object lookup of an account with several linked cost objects offers only those;
    // the choice is typed into the box and described.
    {
        // Turns cost centres back on after the last case. The links to 1602 and 1603 are still
        // there from the cases above and are what the lookup should offer.
        banco().execute("UPDATE tulva_fis.conta_contabil SET possui_centro_custo = 1 WHERE codigo_conta_contabil = 91603");
        TF_Fretes_CTRC_Titulo t(banco());
        t.Prepara(16101, 1, titulos, dados);
        // Filled inside the lookup's dialog and read after it closes; the lookup runs within this
        // block, so capturing by reference is enough.
        QList<int> oferecidos;
        ui.onModal([&](QDialog& d) {
            auto& p = dynamic_cast<frame::TF_PesquisaGlobal2&>(d);
            for (int i = 0; i < p.Query->recordCount(); ++i) oferecidos << p.Query->valueAt(i, p.Query->field(0)).toInt();
            p.Query->locate(p.Query->field(0).name(), 1603);
            return int(QDialog::Accepted);
        });
        // 'R' stands for the receivable side here, as 'P' does for the payable one further down.
        t.PesquisaObjetoCusto('R');
        // The order in which the lookup lists its rows is not what is being tested, so the ids are
        // sorted before the comparison.
        std::sort(oferecidos.begin(), oferecidos.end());
        EXPECT_EQ(oferecidos, (QList<int>{1602, 1603}));
        EXPECT_EQ(t.edObjetoCustoReceber->text(), "1603");
        EXPECT_EQ(t.lblObjetoCustoReceber->text(), "EXPEDICAO");
        // An empty account of that side stops the lookup with a conversion error.
        t.edContaReceber->clear();
        EXPECT_THROW(t.PesquisaObjetoCusto('R'), platform::Error);
    }

    // Without the unified chart an inactive account is warned about twice; leaving is not blocked.
    banco().execute("UPDATE tulva.config_tulva SET plano_contas_unificado = 0");
    // The due dates as a print set them a minute ago: the server's date and time then.
    dados.vencimentoPagar = dados.vencimentoReceber =
        banco().scalar("SELECT localtimestamp(0) - interval '1 minute'").toDateTime();
    TF_Fretes_CTRC_Titulo t(banco());
    t.Prepara(16101, 1, titulos, dados);
    // Setting the text moves no focus, so the handler for leaving the box is called by hand.
    t.edContaPagar->setText("1604");
    t.ContaExit('P');
    // One warning for each of the two zeros that account 1604 was inserted with. The whole list is
    // compared, so it also proves that nothing earlier in this test showed a message.
    EXPECT_EQ(ui.texts(), (QStringList{"Empenho Desativado!!", "Empenho não ativado para Financeiro!!"}));
    EXPECT_EQ(t.edContaPagar->text(), "1604");
    EXPECT_EQ(t.lblContaPagar->text(), "CONTA INATIVA");
    // A code that does not exist clears the box.
    t.edObjetoCustoReceber->setText("999");
    // Cost object 999 was never inserted. Unlike the inactive account above, which stays in its
    // box, an unknown code is erased.
    t.ObjetoCustoExit(t.edObjetoCustoReceber, t.lblObjetoCustoReceber);
    EXPECT_TRUE(t.edObjetoCustoReceber->text().isEmpty());
    // A due date of today (earlier than the server's time of day) is reported, not blocked.
    t.edVencimentoReceber->setDate(dados.vencimentoReceber.date());
    t.VencimentoExit(t.edVencimentoReceber);
    // Only the last message is looked at, because the two warnings about the account are still in
    // the list.
    EXPECT_EQ(ultima(), "Data Inválida para o Vencimento");
}

} // namespace
