// The console's list-form commands on the real console over the seed notas_entrada: print through
// its roads, cancel in one unit, the document manager's refusal, the positioning on a Multi CT-e
// row's document, the spreadsheets' guard and the generation over the list's marked rows. Each
// test runs inside a unit rolled back at its end, but the generation's, which writes nothing and
// refuses to start inside one.
#include "ConsoleEntradaSupport.h"
#include "ImportacaoRoteirizada.h"
#include "support/ErrosCapturados.h"
#include "support/TestDatabase.h"

#include "platform/Database.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

using namespace tulva;
using namespace Qt::StringLiterals;

namespace {

class Comandos : public test::ConsoleEntrada {
protected:
    void SetUp() override
    {
        ConsoleEntrada::SetUp();
        unidade_ = std::make_unique<platform::Transaction>(banco());
    }
    void TearDown() override { unidade_.reset(); }
    QString Situacao(int nota)
    {
        return banco().scalar(u"SELECT situacao FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = :n"_s, {{u"n"_s, nota}}).toString();
    }
    std::unique_ptr<platform::Transaction> unidade_;
};

TEST_F(Comandos, CancelAskedInOneUnitTheListBackOnTheNoteAndTheEmittersRefusal)
{
    auto c = Abre();
    platform::Query& q = c->Q_Nota_Entrada();
    // The cancelled notes listed too, so the reopened list holds the note.
    c->CkbCanceladas->setChecked(true);
    c->btnLocalizaClick(true);
    {
        test::ScriptedUi ui;
        ASSERT_TRUE(q.locate(u"SEQUENCIAL_NOTA_ENTRADA"_s, 8001));
        ui.answer(QMessageBox::No);
        c->b_cancela_notaClick();
        EXPECT_EQ(ui.texts(), QStringList{u"Confirma o cancelamento da Nota de Entrada? "_s});
        EXPECT_EQ(Situacao(8001), u"A"_s);
    }
    {
        test::ScriptedUi ui;
        ui.answer(QMessageBox::Yes);
        c->b_cancela_notaClick();
        EXPECT_EQ(Situacao(8001), u"C"_s);
        EXPECT_EQ(q.field(u"SEQUENCIAL_NOTA_ENTRADA"_s).asInteger(), 8001) << "the list reopened on the note";
    }
    // 8020's NF-e was issued by the company's own emitter: in production with emitter type 1 the
    // cancel is refused; in homologation it is offered.
    banco().execute(u"UPDATE tulva_nfe.nota_fiscal SET sequencial_nota = 8020 WHERE id_nota_fiscal = 8020"_s);
    c->btnLocalizaClick(true);
    ASSERT_TRUE(q.locate(u"SEQUENCIAL_NOTA_ENTRADA"_s, 8020));
    const QString antes = Situacao(8020);
    c->utiliza_nfe = 1;
    c->tipo_emissor = 1;
    struct Caso {
        int ambiente;
        QString texto;
    } casos[] = {{1, u"Para cancelar a(s) nota(s) selecionada(s) utilize o Emissor Tulva."_s},
                 {2, u"Confirma o cancelamento da Nota de Entrada? "_s}};
    for (const Caso& caso : casos) {
        test::ScriptedUi ui;
        ui.answer(caso.ambiente == 1 ? QMessageBox::Ok : QMessageBox::No);
        c->tipo_ambiente = caso.ambiente;
        c->b_cancela_notaClick();
        EXPECT_EQ(ui.texts(), QStringList{caso.texto});
        EXPECT_EQ(Situacao(8020), antes);
    }
}

TEST_F(Comandos, PrintThroughTheDialogTheCategoryFlagAndTheConfiguredRoutine)
{
    auto c = Abre();
    platform::Query& q = c->Q_Nota_Entrada();
    ASSERT_TRUE(q.locate(u"SEQUENCIAL_NOTA_ENTRADA"_s, 8001));
    const QString categoria = q.field(u"SEQUENCIAL_CATEGORIA_ENTRADA"_s).asString();
    ASSERT_NE(q.field(u"IMPRIME_NOTA"_s).asInteger(), 1);
    const QString semNFe = u"Não foi possível gerar o arquivo NF-e!\rA opção Imprime notas do cadastro de Categoria de nota de entrada, codigo "_s +
                           categoria + u", deve ser marcada."_s;
    const QString semRotina = u"Não foi possível executar a impressão da nota!"_s;
    struct Caso {
        const char* nome;
        bool aceita;
        int utilizaNfe, ambiente;
        const char* rotina;
        QStringList textos;
    } casos[] = {
        {"dialog cancelled", false, 0, 1, "", {}},
        {"no NF-e, no routine", true, 0, 1, "", {semRotina}},
        {"no NF-e, a routine not exported", true, 0, 1, "  ROTINA_INEXISTENTE ", {semRotina}},
        {"NF-e in production, category without the print flag", true, 1, 1, "", {semNFe}},
        {"NF-e in homologation: the flag and then the routine", true, 1, 2, "", {semNFe, semRotina}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        banco().execute(u"UPDATE tulva.config_tulva SET imprime_nota_entrada = :r"_s, {{u"r"_s, QString::fromLatin1(caso.rotina)}});
        c->utiliza_nfe = caso.utilizaNfe;
        c->tipo_ambiente = caso.ambiente;
        test::ScriptedUi ui;
        QString titulo;
        ui.onModal([&](QDialog& d) {
            titulo = d.windowTitle();
            return caso.aceita ? int(QDialog::Accepted) : int(QDialog::Rejected);
        });
        c->b_imprime_notaClick();
        EXPECT_EQ(titulo, u"Impressão"_s);
        EXPECT_EQ(ui.texts(), caso.textos);
    }
}

TEST_F(Comandos, TheDocumentManagerWithoutAnNFeThePositioningAndTheSpreadsheetsGuard)
{
    auto c = Abre();
    platform::Query& q = c->Q_Nota_Entrada();
    ASSERT_TRUE(q.locate(u"SEQUENCIAL_NOTA_ENTRADA"_s, 8001));
    ASSERT_TRUE(q.field(u"ID_NOTA_FISCAL"_s).isNull());
    {
        test::ScriptedUi ui;
        ASSERT_TRUE(c->BtneDoc->isEnabled());
        c->BtneDoc->click();
        EXPECT_EQ(ui.texts(), QStringList{u"Nenhum Documento Selecionado ou Documento Não Possui Uma NFe Correspondente!"_s});
    }

    // A CT-e without an entry note: the destined tab searched by its key, the bar put back.
    PeriodoDosDocumentos(*c);
    c->pgPrincipal->setCurrentWidget(c->tsMultiCte);
    c->ComboCampo->setCurrentText(u"Documento"_s);
    c->Word_Search->setText(u"123"_s);
    ASSERT_TRUE(c->Q_MultiCTE->locate(u"ID_ITEM_MULTICTE"_s, 9101));
    ASSERT_TRUE(c->Q_MultiCTE->field(u"SEQUENCIAL_NOTA_ENTRADA"_s).isNull());
    c->btnPosicinarInconcistencia->click();
    EXPECT_EQ(c->pgPrincipal->currentWidget(), c->tsImportacaoXML);
    EXPECT_EQ(Chaves(*c->Q_ImportaXML, "ID_MDECONSULTARETORNO"), QSet<int>{7108});
    EXPECT_EQ(c->ComboCampo->currentText(), u"Documento"_s);
    EXPECT_EQ(c->ComboOperador->currentText(), u"="_s);
    EXPECT_EQ(c->Word_Search->text(), u"123"_s);

    // Spreadsheets only with rows: an empty list asks for no file.
    c->Q_ImportaXML->close();
    test::ScriptedUi ui;
    c->btnExportaExcel->click();
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(Comandos, TheMultiCteImportRecordsItsRefusalInTheRowsColumnAndSearchesAgain)
{
    auto c = Abre();
    PeriodoDosDocumentos(*c);
    c->pgPrincipal->setCurrentWidget(c->tsMultiCte);
    platform::Query& q = *c->Q_MultiCTE;
    struct Caso {
        const char* inicio;
        QString esperado;
    } casos[] = {
        {nullptr, u"É necessário ativar as Regras de Imposto Automático para realizar a importação do Multi Cte"_s},
        {"2026-12-11", u"Data de Emissão é \"anterior\" a data de ativação das Regras de Imposto Automático"_s},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.inicio ? caso.inicio : "none");
        banco().execute(u"UPDATE tulva.config_tulva SET inicio_imposto_entrada_auto = CAST(:d AS date)"_s,
                        {{u"d"_s, caso.inicio ? QVariant(QString::fromLatin1(caso.inicio)) : QVariant()}});
        ASSERT_TRUE(q.locate(u"ID_ITEM_MULTICTE"_s, 9101)); // emitted 10/12/2026, its old error in the column
        test::ScriptedUi ui;
        c->btnImportarMultiCTE->click();
        EXPECT_TRUE(ui.messages().isEmpty()) << ui.texts().join(u'|').toStdString();
        EXPECT_EQ(banco().scalar(u"SELECT cte_log_erros FROM tulva_ven.item_multicte WHERE id_item_multicte = 9101"_s).toString(),
                  caso.esperado);
        ASSERT_TRUE(q.locate(u"ID_ITEM_MULTICTE"_s, 9101));
        EXPECT_EQ(q.field(u"CTE_LOG_ERROS"_s).asString(), caso.esperado) << "the tab searched again";
        EXPECT_FALSE(c->pnlGerandoNota->isVisible());
    }
    // A second row refused the same way: the picture of the tab with the two errors in their column.
    ASSERT_TRUE(q.locate(u"ID_ITEM_MULTICTE"_s, 9102));
    c->btnImportarMultiCTE->click();
    EXPECT_EQ(banco().scalar(u"SELECT cte_log_erros FROM tulva_ven.item_multicte WHERE id_item_multicte = 9102"_s).toString(),
              casos[1].esperado);
    c->resize(c->sizeHint().width(), 640);
    test::SalvaRetrato(*c, "console-multi-cte-erros.png");
}

// A row passing the checks: the settings of company 81 (its account's CONTA), the row's category,
// and its emission day handed to the unattended save as the note's emission and entry date; the
// column emptied, the panel hidden again.
TEST_F(Comandos, TheMultiCteImportHandsTheRowsEmissionDayAndTheSettingsToTheUnattendedSave)
{
    banco().execute(u"UPDATE tulva.config_tulva SET inicio_imposto_entrada_auto = DATE '2026-12-01'"_s);
    banco().execute(u"INSERT INTO tulva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) "
                    "VALUES (98172, 81, '8172', 'FRETES SOBRE COMPRAS')"_s);
    banco().execute(u"INSERT INTO tulva_ven.parametros (codigo_empresa, multicte_categoria, multicte_comp_categoria, multicte_conta_contabil, "
                    "multicte_objeto_custo) VALUES (81, 8102, 8105, 98172, 0) ON CONFLICT (codigo_empresa) DO UPDATE SET "
                    "multicte_categoria = excluded.multicte_categoria, multicte_comp_categoria = excluded.multicte_comp_categoria, "
                    "multicte_conta_contabil = excluded.multicte_conta_contabil, multicte_objeto_custo = excluded.multicte_objeto_custo"_s);
    banco().execute(u"UPDATE tulva_ven.item_multicte SET cte_xml = (SELECT arquivo_xml FROM tulva_fis.mde_xmlnfe WHERE id_mde_xmlnfe = 71080) "
                    "WHERE id_item_multicte = 9101"_s);
    std::vector<test::Mostrada> mostradas;
    entry_notes::FabricaImportacao() = [&](platform::Connection&, QWidget*) -> std::unique_ptr<entry_notes::ImportacaoDocumentoFornecedor> {
        return std::make_unique<test::ImportacaoRoteirizada>(mostradas);
    };
    struct Vazia {
        ~Vazia() { entry_notes::FabricaImportacao() = nullptr; }
    } vazia;
    auto c = Abre();
    PeriodoDosDocumentos(*c);
    c->pgPrincipal->setCurrentWidget(c->tsMultiCte);
    platform::Query& q = *c->Q_MultiCTE;
    ASSERT_TRUE(q.locate(u"ID_ITEM_MULTICTE"_s, 9101)); // emitted 10/12/2026 10:10, its old error in the column
    test::ScriptedUi ui;
    c->btnImportarMultiCTE->click();
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.texts().join(u'|').toStdString();
    ASSERT_EQ(mostradas.size(), 1u);
    EXPECT_EQ(mostradas[0].emissao, QDate(2026, 12, 10));
    EXPECT_EQ(mostradas[0].categoria, 8102);
    EXPECT_EQ(mostradas[0].conta, 8172);
    EXPECT_EQ(mostradas[0].empresa, 81);
    EXPECT_TRUE(banco().scalar(u"SELECT cte_log_erros IS NULL FROM tulva_ven.item_multicte WHERE id_item_multicte = 9101"_s).toBool());
    EXPECT_FALSE(c->pnlGerandoNota->isVisible());
}

// An error of the command's own steps (the settings' statement failing, outside any unit as the
// console works) is recorded in the row's column, not shown, and the tab is searched again.
TEST_F(Comandos, AnErrorOfTheMultiCteCommandsStepsIsRecordedInTheRowsColumn)
{
    unidade_.reset();
    const QVariant inicio = banco().scalar(u"SELECT inicio_imposto_entrada_auto FROM tulva.config_tulva LIMIT 1"_s);
    banco().execute(u"UPDATE tulva.config_tulva SET inicio_imposto_entrada_auto = DATE '2026-12-01'"_s);
    // The table's owner takes the column away for the length of the test.
    const auto dono = test::TestDatabase::instance().connectAdmin();
    dono->execute(u"ALTER TABLE tulva_ven.parametros RENAME COLUMN multicte_objeto_custo TO multicte_objeto_custo_fora"_s);
    struct Repoe {
        platform::Connection& dono;
        platform::Connection& banco;
        QVariant inicio;
        ~Repoe()
        {
            dono.execute(u"ALTER TABLE tulva_ven.parametros RENAME COLUMN multicte_objeto_custo_fora TO multicte_objeto_custo"_s);
            banco.execute(u"UPDATE tulva.config_tulva SET inicio_imposto_entrada_auto = :d"_s, {{u"d"_s, inicio}});
            banco.execute(u"UPDATE tulva_ven.item_multicte SET cte_log_erros = 'Categoria de entrada não informada' WHERE id_item_multicte = 9101"_s);
        }
    } repoe{*dono, banco(), inicio};
    auto c = Abre();
    PeriodoDosDocumentos(*c);
    c->pgPrincipal->setCurrentWidget(c->tsMultiCte);
    platform::Query& q = *c->Q_MultiCTE;
    ASSERT_TRUE(q.locate(u"ID_ITEM_MULTICTE"_s, 9101));
    test::ScriptedUi ui;
    const test::ErrosCapturados erros;
    c->btnImportarMultiCTE->click();
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.texts().join(u'|').toStdString();
    EXPECT_TRUE(erros.textos().isEmpty()) << erros.textos().join(u'|').toStdString();
    const QString erro =
        banco().scalar(u"SELECT cte_log_erros FROM tulva_ven.item_multicte WHERE id_item_multicte = 9101"_s).toString();
    EXPECT_TRUE(erro.contains(u"multicte_objeto_custo"_s)) << erro.toStdString();
    ASSERT_TRUE(q.locate(u"ID_ITEM_MULTICTE"_s, 9101));
    EXPECT_EQ(q.field(u"CTE_LOG_ERROS"_s).asString(), erro) << "the tab searched again";
    EXPECT_FALSE(c->pnlGerandoNota->isVisible());
}

TEST_F(Comandos, TheGenerationReadsTheMarkedRowsOfTheListReportsInTheLogAndSearchesAgain)
{
    // The generation refuses to start inside an open unit; the scripted import writes nothing.
    unidade_.reset();
    std::vector<test::Mostrada> mostradas;
    entry_notes::FabricaImportacao() = [&](platform::Connection&, QWidget*) -> std::unique_ptr<entry_notes::ImportacaoDocumentoFornecedor> {
        return std::make_unique<test::ImportacaoRoteirizada>(mostradas);
    };
    auto c = Abre();
    PeriodoDosDocumentos(*c);
    c->pgPrincipal->setCurrentWidget(c->tsImportacaoXML);
    platform::Query& q = *c->Q_ImportaXML;
    // 7105 downloaded and acknowledged, 7101 not downloaded, 7104 not marked.
    for (int id : {7105, 7101}) {
        ASSERT_TRUE(q.locate(u"ID_MDECONSULTARETORNO"_s, id));
        q.edit();
        q.field(u"check"_s).setValue(1);
        q.post();
    }
    c->redtResultado->setPlainText(u"linha anterior"_s);
    c->b_importa_notaClick();
    ASSERT_EQ(mostradas.size(), 1u);
    EXPECT_EQ(mostradas[0].chave, q.active() ? test::ChaveDaSemente(u"chave 50 2612 22810001000134 55 1 7105 1 7105"_s) : QString());
    EXPECT_EQ(mostradas[0].fornecedor, 4081);
    // The log cleared once at the start and kept after the search that ends the command; the
    // forced download of the marked rows runs once, here refused for want of the e-Doc server
    // (the company has no settings: each one missing, then the connection's error).
    const QString chave7101 = test::ChaveDaSemente(u"chave 50 2612 22810001000134 55 1 7101 1 7101"_s);
    EXPECT_EQ(c->redtResultado->toPlainText().split(u'\n'),
              (QStringList{u"O XML está sendo baixado. É necessário aguardar o fim do download. Chave de acesso: "_s + chave7101,
                           u"Atenção! Host não configurado!"_s, u"Atenção! Porta não configurada!"_s,
                           u"Atenção! Grupo não configurado!"_s, u"Atenção! Usuario não configurado!"_s,
                           u"Atenção! Senha não configurada!"_s, u"Atenção! Delimitador não configurado!"_s,
                           u"Atenção! Host não configurado para CNPJ "_s,
                           u"XML não encontrado! Chave de acesso: "_s + chave7101,
                           u"Não foi gerado Entrada para a Chave de acesso: "_s + chave7101}));
    // The list searched again: its marks are gone.
    ASSERT_TRUE(q.locate(u"ID_MDECONSULTARETORNO"_s, 7105));
    EXPECT_EQ(q.field(u"check"_s).asInteger(), 0);
    entry_notes::FabricaImportacao() = nullptr;
}

} // namespace
