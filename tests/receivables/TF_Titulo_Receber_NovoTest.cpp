// The titles list window on real rows: its two lives, marks, colours, the company chooser, the
// export, the listing, the manual-title report and the relations written when it goes.
#include "receivables/TF_Titulo_Receber_Novo.h"

#include "ListaTitulosSupport.h"
#include "frame/Arquivos.h"
#include "frame/ClausulaIn.h"
#include "frame/FrameTestSupport.h"
#include "frame/TF_Erro.h"
#include "frame/TF_Preview.h"
#include "platform/DatabaseError.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/Database.h"
#include "platform/Error.h"
#include "platform/Field.h"
#include "platform/Query.h"
#include "receivables/ConsultaTitulosReceber.h"
#include "receivables/ExportaTitulosCsv.h"
#include "receivables/RelatorioTitulosReceber.h"
#include "support/Retrato.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"
#include "support/TextoPdf.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace tulva;
using namespace tulva::receivables;

namespace {

class ListaTitulos : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        auto banco = test::SessaoPreparada(1);
        test::Semeia(*banco, {"empresa", "empresa_permitida", "titulos_receber"});
    }

    void SetUp() override { janela = std::make_unique<TF_Titulo_Receber_Novo>(); }
    void TearDown() override { janela.reset(); }

    platform::Connection& banco() { return biblioteca.banco(); }
    platform::Query& lista() { return *janela->Q_Titulo_Receber; }

    // The keys the list holds, in its order.
    QList<int> chaves()
    {
        QList<int> c;
        const platform::Field& f = lista().field(QStringLiteral("CHAVE"));
        for (int r = 0; r < lista().recordCount(); ++r) c << lista().valueAt(r, f).toInt();
        return c;
    }
    QList<int> ordenadas()
    {
        QList<int> c = chaves();
        std::sort(c.begin(), c.end());
        c.erase(std::unique(c.begin(), c.end()), c.end());
        return c;
    }
    void escolheEmpresa(double codigo)
    {
        auto* combo = janela->DBLKEmpresa;
        for (int i = 0; i < combo->count(); ++i)
            if (combo->itemData(i).toDouble() == codigo) combo->setCurrentIndex(i);
        ASSERT_EQ(combo->keyValue().toDouble(), codigo);
        emit combo->activated(combo->currentIndex());
    }
    void situacoes(bool abertos, bool liquidados, bool vencidos)
    {
        janela->cbAbertos->setChecked(abertos);
        janela->cbLiquidados->setChecked(liquidados);
        janela->cbVencidos->setChecked(vencidos);
    }
    void vaiPara(int chave) { ASSERT_TRUE(lista().locate(QStringLiteral("CHAVE"), chave)) << chave; }

    test::BibliotecaConectada biblioteca;
    test::ScriptedUi ui;
    std::unique_ptr<TF_Titulo_Receber_Novo> janela;
};

// Shown, the list searches "Abertos" on every permitted company; the chooser starts on "<Todas>".
TEST_F(ListaTitulos, ShownItSearchesWithThePanelAndOffersItsRecordButtons)
{
    janela->show();
    ASSERT_TRUE(lista().active());
    EXPECT_EQ(janela->DBLKEmpresa->currentText(), "<Todas>");
    EXPECT_EQ(ordenadas(), QList<int>({101, 105, 302, 303, 304, 306, 307})); // open and not yet due
    for (QPushButton* b : {janela->B_Novo, janela->B_Altera, janela->B_Exclui}) EXPECT_TRUE(b->isEnabled());
    EXPECT_TRUE(janela->B_Boleto->isEnabled());
    EXPECT_TRUE(janela->B_Exportar->isEnabled());
    EXPECT_EQ(janela->cbOperador->currentText(), "Contendo");
    janela->cbCampo->setCurrentIndex(1); // "Chave": numbers compare only
    EXPECT_EQ(janela->cbOperador->count(), 6);
    EXPECT_EQ(janela->cbOperador->currentText(), "=");
    EXPECT_EQ(janela->grd_TituloReceber->bands().size(), 3);
    EXPECT_EQ(janela->grd_TituloReceber->bandColumns(1).size(), 3);
    EXPECT_EQ(janela->grd_TituloReceber->model()->headerData(18, Qt::Horizontal).toString(), "Empenho");

    // Every situation, then "Abertos" cleared last checks "Liquidados".
    situacoes(true, true, true);
    janela->B_Pesquisa->click();
    EXPECT_EQ(ordenadas(), QList<int>({101, 102, 103, 104, 105, 301, 302, 303, 304, 305, 306, 307}));
    situacoes(true, false, false);
    janela->cbAbertos->click();
    EXPECT_TRUE(janela->cbLiquidados->isChecked());
    janela->cbLiquidados->click();
    EXPECT_TRUE(janela->cbAbertos->isChecked());

    // F9 searches as the button does.
    situacoes(false, true, false);
    QTest::keyClick(janela->edConteudo, Qt::Key_F9);
    EXPECT_EQ(ordenadas(), QList<int>({103, 104, 305}));

    // With the unified chart of accounts the commitment is the ledger account.
    janela.reset();
    banco().execute("UPDATE tulva.config_tulva SET plano_contas_unificado = 1");
    janela = std::make_unique<TF_Titulo_Receber_Novo>();
    janela->show();
    banco().execute("UPDATE tulva.config_tulva SET plano_contas_unificado = 0");
    EXPECT_EQ(janela->plano_contas_unificado, 1);
    EXPECT_EQ(janela->grd_TituloReceber->model()->headerData(18, Qt::Horizontal).toString(), "Conta Contábil");
}

// The company chooser reopens the list for the company without resetting the statement: the
// operator of the last search stays until the search button is pressed again.
TEST_F(ListaTitulos, TheCompanyChooserKeepsTheLastOperatorUntilTheNextSearch)
{
    janela->show();
    situacoes(true, true, true);
    janela->cbCampo->setCurrentIndex(11); // "Valor"
    janela->cbOperador->setCurrentText(">");
    janela->edConteudo->setText("250");
    janela->B_Pesquisa->click();
    EXPECT_EQ(ordenadas(), QList<int>({103, 104, 105, 301, 303, 305, 306}));
    janela->cbOperador->setCurrentText("<");
    escolheEmpresa(1);
    EXPECT_EQ(ordenadas(), QList<int>({103, 104, 105}));
    janela->B_Pesquisa->click();
    EXPECT_EQ(ordenadas(), QList<int>({101, 102}));
    escolheEmpresa(0);
    EXPECT_EQ(ordenadas(), QList<int>({101, 102, 302, 304, 307}));
}

TEST_F(ListaTitulos, RowsAreBlueOpenRedOverdueBlackSettled)
{
    janela->show();
    situacoes(true, true, true);
    escolheEmpresa(1);
    janela->B_Pesquisa->click();
    vaiPara(105);
    auto* modelo = janela->grd_TituloReceber->gridModel();
    auto cor = [&](int chave) {
        for (int r = 0; r < lista().recordCount(); ++r)
            if (lista().valueAt(r, lista().field("CHAVE")).toInt() == chave)
                return modelo->index(r, 3).data(Qt::ForegroundRole).value<QColor>();
        return QColor();
    };
    EXPECT_EQ(cor(101), QColor(Qt::blue));
    EXPECT_EQ(cor(102), QColor(Qt::red));
    EXPECT_EQ(cor(103), QColor(Qt::black));
    EXPECT_EQ(cor(104), QColor(Qt::black));
    EXPECT_EQ(cor(105), QColor(Qt::white)); // the current row, on navy
    // The "Gerado" button (the inconsistencies window), on 101 only (no boleto
    // generated and one inconsistency).
    const int gerado = janela->grd_TituloReceber->columnOfField("GERADO");
    for (int r = 0; r < lista().recordCount(); ++r) {
        const int chave = lista().valueAt(r, lista().field("CHAVE")).toInt();
        EXPECT_EQ(modelo->hasButton(modelo->index(r, gerado)), chave == 101) << chave;
    }
    janela->showNormal();
    janela->resize(1880, 520); // every column shows
    test::SalvaRetrato(*janela, QStringLiteral("titulos_receber.png"));
}

// "Gerar" posts each click; "Selecionar Todos" posts every row, the marked ones too, so the save
// rules run on each (only the first skips its checks: the flag is cleared by every save); a refused
// save stops the walk on its row and the list goes back to the row the user was on.
TEST_F(ListaTitulos, MarksPostEveryRowAndARefusedSaveStopsSelectAllOnItsRow)
{
    janela->show();
    situacoes(true, true, true);
    escolheEmpresa(1);
    janela->B_Pesquisa->click();
    ASSERT_EQ(chaves(), QList<int>({104, 102, 105, 103, 101, 101}));
    QList<std::pair<int, bool>> gravadas;
    lista().beforePost = [&](platform::Dataset& d) {
        const int chave = d.field("CHAVE").asInteger();
        if (chave == 103 && d.field("check").asInteger() == 1) throw platform::Error("Título 103 bloqueado");
        gravadas << std::pair{chave, janela->Selecionando()};
    };

    // A click on the fifth row's box.
    auto* modelo = janela->grd_TituloReceber->model();
    const int gerar = janela->grd_TituloReceber->columnOfField("check");
    EXPECT_TRUE(modelo->setData(modelo->index(4, gerar), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(lista().state(), platform::DatasetState::Browse);
    EXPECT_EQ(gravadas, (QList<std::pair<int, bool>>{{101, true}}));
    EXPECT_FALSE(janela->Selecionando());

    gravadas.clear();
    vaiPara(105);
    QString erro;
    ui.onModal([&](QDialog& d) {
        if (auto* f = qobject_cast<frame::TF_Erro*>(&d)) erro = f->L_Mensagem->text();
        return int(QDialog::Accepted);
    });
    janela->B_SelecionarTodos->click();
    EXPECT_EQ(erro, "Título 103 bloqueado");
    EXPECT_EQ(gravadas, (QList<std::pair<int, bool>>{{104, true}, {102, false}, {105, false}}));
    QList<int> marcas;
    for (int r = 0; r < lista().recordCount(); ++r) marcas << lista().valueAt(r, lista().field("check")).toInt();
    EXPECT_EQ(marcas, QList<int>({1, 1, 1, 0, 1, 0}));
    EXPECT_EQ(lista().field("CHAVE").asInteger(), 105);
    EXPECT_EQ(lista().state(), platform::DatasetState::Browse);

    // "Inverter Seleção" turns every mark over and comes back too.
    lista().beforePost = nullptr;
    janela->B_InverterSelecao->click();
    marcas.clear();
    for (int r = 0; r < lista().recordCount(); ++r) marcas << lista().valueAt(r, lista().field("check")).toInt();
    EXPECT_EQ(marcas, QList<int>({0, 0, 0, 1, 0, 1}));
    EXPECT_EQ(lista().field("CHAVE").asInteger(), 105);
}

// Other windows hold the list hidden: they bind its parameters and open it; CHAVE opens one title
// whatever the situations.
TEST_F(ListaTitulos, AsADataHolderItOpensOnTheParametersItsCallerBinds)
{
    DefineParametrosTitulos(lista(), 1, 103, false, false, false);
    lista().open();
    EXPECT_EQ(chaves(), QList<int>({103}));
    EXPECT_FALSE(janela->isVisible());
    lista().close();
    DefineParametrosTitulos(lista(), 0, -1, false, false, false);
    lista().open();
    EXPECT_TRUE(lista().isEmpty());
}

// The instalments generated while the list lived (key 33) are related to its note when it goes:
// an existing relation takes the order, a missing one is made with its own key.
TEST_F(ListaTitulos, TheInstalmentsOfKey33AreRelatedToTheNoteWhenTheListGoes)
{
    auto relacoes = [&] {
        QStringList r;
        const platform::Result linhas = banco().exec(R"(
            SELECT sequencial_titulo_receber, coalesce(sequencial_pedido::text, '-'), id_relacionamento_titulo_receb IS NOT NULL
              FROM tulva_fin.relacionamento_titulo_receber
             WHERE sequencial_nota_saida = 501 ORDER BY 1)");
        for (int i = 0; i < linhas.rowCount(); ++i)
            r << QString("%1:%2:%3").arg(linhas.value(i, 0).toInt()).arg(linhas.value(i, 1).toString()).arg(linhas.value(i, 2).toBool());
        return r;
    };
    ASSERT_EQ(relacoes(), QStringList({"101:-:1"}));
    janela->vSeqNotaSaida = 501;
    janela->vSeqPedido = 801;
    frame::GravaClausulaInNumeros(banco(), 33, {101, 103});
    janela.reset();
    EXPECT_EQ(relacoes(), QStringList({"101:801:1", "103:801:1"}));

    // No order: null; a list of no note writes nothing.
    janela = std::make_unique<TF_Titulo_Receber_Novo>();
    janela->vSeqNotaSaida = 501;
    frame::GravaClausulaInNumeros(banco(), 33, {104});
    janela.reset();
    EXPECT_EQ(relacoes(), QStringList({"101:801:1", "103:801:1", "104:-:1"}));
    janela = std::make_unique<TF_Titulo_Receber_Novo>();
    frame::GravaClausulaInNumeros(banco(), 33, {105});
    janela.reset();
    EXPECT_EQ(relacoes().size(), 3);
    banco().execute("DELETE FROM tulva_fin.relacionamento_titulo_receber WHERE sequencial_nota_saida = 501 "
                    "AND sequencial_titulo_receber IN (103, 104)");
    banco().execute("UPDATE tulva_fin.relacionamento_titulo_receber SET sequencial_pedido = NULL "
                    "WHERE sequencial_nota_saida = 501");
    frame::LimpaClausulaIn(banco(), 33);
}


// The export of company 1's titles, every situation, on fixed dates: the golden file, and each
// record read back by its positions against the title's own row.
TEST_F(ListaTitulos, TheExportWritesTheGoldenFileAndEachRecordReadsBackAsItsTitle)
{
    platform::Transaction fixas(banco()); // the fixed dates are given back after
    banco().execute(R"(
        UPDATE tulva_fin.titulo_receber
           SET data_emissao = DATE '2026-11-02' + (sequencial_titulo_receber::int - 100),
               data_vencimento = DATE '2027-01-04' + (sequencial_titulo_receber::int - 100),
               data_vencimento_original = DATE '2027-01-01' + (sequencial_titulo_receber::int - 100),
               data_baixa = CASE WHEN data_baixa IS NOT NULL THEN DATE '2026-12-10' END,
               valor_recebido = CASE sequencial_titulo_receber WHEN 103 THEN 300 WHEN 105 THEN 617.25 END
         WHERE sequencial_titulo_receber BETWEEN 101 AND 105)");
    janela->show();
    situacoes(true, true, true);
    escolheEmpresa(1);
    janela->B_Pesquisa->click();
    ASSERT_EQ(chaves(), QList<int>({101, 101, 102, 103, 104, 105}));

    QTemporaryDir pasta;
    janela->Exporta(pasta.filePath("titulos.csv"));
    EXPECT_EQ(ui.texts().last(), "Arquivo gerado !");
    QFile f(pasta.filePath("titulos.csv.csv"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray escrito = f.readAll();
    EXPECT_TRUE(lista().eof()); // left on its last row
    const QString golden = QStringLiteral(TULVA_GOLDEN_DIR "/titulos_receber.csv");
    if (qEnvironmentVariableIsSet("TULVA_UPDATE_GOLDEN")) {
        QFile g(golden);
        ASSERT_TRUE(g.open(QIODevice::WriteOnly));
        g.write(escrito);
    }
    QFile g(golden);
    ASSERT_TRUE(g.open(QIODevice::ReadOnly)) << golden.toStdString();
    EXPECT_EQ(g.readAll(), escrito);

    // Each record against its title, as the database itself writes the values.
    const QList<QStringList> registros = test::LeCsv(escrito);
    ASSERT_EQ(registros.size(), 7);
    EXPECT_EQ(registros[0].join(","), CabecalhoCsvTitulos());
    for (int i = 1; i < registros.size(); ++i) {
        const QStringList& r = registros[i];
        ASSERT_EQ(r.size(), 15) << i;
        const platform::Result t = banco().exec(R"(
            SELECT t.codigo_empresa::text, t.sequencial_titulo_receber::text, et.codigo_especie, t.numero_titulo,
                   left(coalesce(c.razao_social, em.descricao), 40), coalesce(t.codigo_cliente::text, ''),
                   t.codigo_empenho::text, to_char(t.data_emissao, 'DD/MM/YYYY'), to_char(t.data_vencimento, 'DD/MM/YYYY'),
                   to_char(t.data_vencimento_original, 'DD/MM/YYYY'), to_char(t.valor, 'FM9999999990.00'),
                   coalesce(to_char(t.data_baixa, 'DD/MM/YYYY'), ''), to_char(coalesce(t.valor_recebido, 0), 'FM9999999990.00'),
                   coalesce(t.codigo_tipo_baixa::text, ''), ' ' || ec.descricao
              FROM tulva_fin.titulo_receber t
              JOIN tulva_fin.especie_titulo et ON et.sequencial_especie_titulo = t.sequencial_especie_titulo
              JOIN tulva_ger.empenho em ON em.codigo_empenho = t.codigo_empenho
              LEFT JOIN tulva_fin.cliente c ON c.codigo_cliente = t.codigo_cliente
              LEFT JOIN tulva_fin.especie_cobranca ec ON ec.id_especie_cobranca = t.id_especie_cobranca
             WHERE t.sequencial_titulo_receber = :chave)", {{"chave", r[1].toInt()}});
        ASSERT_EQ(t.rowCount(), 1) << r[1].toStdString();
        for (int c = 0; c < 15; ++c) EXPECT_EQ(r[c], t.value(0, c).toString()) << "record " << i << ", field " << c;
    }
    EXPECT_EQ(registros[1][4], "ALFA COMERCIO DE CARNES, LTDA"); // the comma stays inside its field
    EXPECT_EQ(registros[6][10], "1234.50");
    EXPECT_EQ(registros[6][12], "617.25");
    fixas.rollback();
}

TEST_F(ListaTitulos, TheExportRefusesABlankNameAndAnEmptyListAndACancelWritesNothing)
{
    QTemporaryDir pasta;
    janela->Exporta({});
    EXPECT_TRUE(ui.messages().isEmpty());
    janela->Exporta("   ");
    EXPECT_EQ(ui.texts(), QStringList({"ATENÇÃO: Escolha um arquivo de saída válido !"}));
    DefineParametrosTitulos(lista(), 1, -1, false, false, false);
    lista().open();
    janela->Exporta(pasta.filePath("vazio"));
    EXPECT_EQ(ui.texts().last(), "Não há dados para serem gerados !");
    EXPECT_TRUE(QDir(pasta.path()).entryList(QDir::Files).isEmpty());
}

// The listing: the list in its order, the three amounts summed, the filter and the system's
// footer, read from the PDF.
TEST_F(ListaTitulos, TheListingPrintsTheListWithItsTotalsFilterAndFooter)
{
    janela->show();
    situacoes(true, true, true);
    escolheEmpresa(1);
    janela->B_Pesquisa->click();
    FiltroListagemTitulos filtro{true, false, true, "OPERADOR", janela->DBLKEmpresa->currentText()};
    RelatorioTitulosReceber relatorio(lista(), filtro);
    relatorio.setEmissao(QDateTime(QDate(2026, 12, 19), QTime(9, 5, 3)));
    QTemporaryDir pasta;
    ASSERT_TRUE(relatorio.exportPdf(pasta.filePath("listagem.pdf")));
    const QString texto = test::SemBrancos(test::TextoDoPdf(pasta.filePath("listagem.pdf")));
    ASSERT_FALSE(texto.isEmpty()) << "pdftotext";
    double valor = 0, atualizado = 0, recebido = 0;
    for (int r = 0; r < lista().recordCount(); ++r) {
        valor += lista().valueAt(r, lista().field("VALOR")).toDouble();
        atualizado += lista().valueAt(r, lista().field("VALOR_ATUALIZADO")).toDouble();
        recebido += lista().valueAt(r, lista().field("VALOR_RECEBIDO_GRID")).toDouble();
    }
    EXPECT_DOUBLE_EQ(valor, 2334.5);
    for (const QString& t : {QString("ListagemdeTítulosaReceber"), QString("Empresa:") + test::SemBrancos(filtro.empresa),
                             QString("Abertos"), QString("Liquidados"), QString("Vencidos"), QString("Vr.Original"),
                             QString("Vr.Atualizado"), QString("Vr.Recebido"), QString("NF1005-1"), QString("1.234,50"),
                             QString("ALFACOMERCIODECARNES,LTDA"), QString("Total") + test::SemBrancos(platform::formatNumber("##,##0.00", valor)),
                             test::SemBrancos(platform::formatNumber("##,##0.00", atualizado)),
                             test::SemBrancos(platform::formatNumber("##,##0.00", recebido)), QString("TULVA-SistemasCorporativos"),
                             QString("Emissão:12/19/20269:05:03"), QString("Página:1"), QString("OPERADOR")})
        EXPECT_TRUE(texto.contains(t)) << t.toStdString() << "\n" << texto.toStdString();

    // "&Imprime" previews it and leaves the list where it was.
    vaiPara(103);
    int paginas = 0;
    ui.onModal([&](QDialog& d) {
        if (auto* p = qobject_cast<frame::TF_Preview*>(&d); p && p->Paginas()) paginas = p->Paginas()->pageCount();
        return int(QDialog::Rejected);
    });
    janela->B_Print->click();
    EXPECT_EQ(paginas, 1);
    EXPECT_EQ(lista().field("CHAVE").asInteger(), 103);
    EXPECT_FALSE(lista().controlsDisabled());
}

// The manual-title report stored for approval: one attachment row per title holding the PDF, the
// file written in the user's private folder gone in every case, the storing one unit inside the
// caller's transaction.
TEST_F(ListaTitulos, TheManualTitleReportIsStoredAsTheTitlesPdfAndNoFileIsLeftEvenWhenStoringFails)
{
    const QDate hoje = QDate::currentDate();
    const QDir privada(frame::PastaPrivadaUsuario());
    auto arquivos = [&] { return privada.entryList({"TR*"}, QDir::Files); };
    auto anexo = [&](int chave) {
        return banco().exec("SELECT nome_relatorio, relatorio_aprovacao FROM tulva_fin.titulo_receber_anexo "
                            "WHERE sequencial_titulo_receber = :chave", {{"chave", chave}});
    };
    const QStringList antes = arquivos();

    EXPECT_EQ(janela->GeraRelatorio(301, hoje, true), RelatorioGerado::Armazenado);
    EXPECT_EQ(janela->GeraRelatorio(301, hoje, true), RelatorioGerado::Armazenado); // the row is kept, changed
    platform::Result r = anexo(301);
    ASSERT_EQ(r.rowCount(), 1);
    EXPECT_TRUE(QRegularExpression("^TR301_\\d{8}_\\d{6}\\.PDF$").match(r.value(0, 0).toString()).hasMatch())
        << r.value(0, 0).toString().toStdString();
    const QByteArray pdf = r.value(0, 1).toByteArray();
    ASSERT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_EQ(arquivos(), antes);
    QTemporaryDir pasta;
    QFile f(pasta.filePath("anexo.pdf"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(pdf);
    f.close();
    const QString texto = test::SemBrancos(test::TextoDoPdf(f.fileName()));
    const QString atualizado = platform::formatNumber(
        "#,##0.00", banco().exec("SELECT tulva_fin_pkg_titulo_receber.valor_atualizado(301)").value(0, 0).toDouble());
    for (const QString& t : {QString("TítuloaReceberManual"), QString("Chave301"), QString("NúmeroNAC-301"),
                             QString("Empresa(03)EmpresaValores"), QString("Cliente31-ALFACOMERCIODECARNES,LTDA"),
                             QString("EspécieDM-DUPLICATA"), QString("Valor1.000,00"), QString("Abatimento100,00"),
                             QString("ValorAtualizado") + test::SemBrancos(atualizado), QString("Usuário:")})
        EXPECT_TRUE(texto.contains(t)) << t.toStdString() << "\n" << texto.toStdString();

    // A store refused by the database: nothing stored, no file left, the caller's unit still usable.
    auto admin = test::TestDatabase::instance().connectAdmin();
    admin->execute(R"(
        CREATE FUNCTION public.recusa_anexo() RETURNS trigger LANGUAGE plpgsql AS $$
        BEGIN RAISE EXCEPTION 'anexo recusado'; END $$)");
    admin->execute(R"(
        CREATE TRIGGER recusa_anexo BEFORE INSERT OR UPDATE ON tulva_fin.titulo_receber_anexo
           FOR EACH ROW WHEN (NEW.sequencial_titulo_receber = 302) EXECUTE FUNCTION public.recusa_anexo())");
    {
        platform::Transaction chamador(banco());
        banco().execute("UPDATE tulva_fin.titulo_receber SET observacao = 'aprovação' WHERE sequencial_titulo_receber = 302");
        EXPECT_THROW(janela->GeraRelatorio(302, hoje, true), platform::DatabaseError);
        EXPECT_EQ(banco().exec("SELECT observacao FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = 302")
                      .value(0, 0).toString(),
                  "aprovação");
        EXPECT_EQ(anexo(302).rowCount(), 0);
        EXPECT_EQ(arquivos(), antes);
        // Stored inside the caller's unit, it goes when the caller rolls back.
        EXPECT_EQ(janela->GeraRelatorio(303, hoje, true), RelatorioGerado::Armazenado);
        EXPECT_EQ(anexo(303).rowCount(), 1);
        chamador.rollback();
    }
    EXPECT_EQ(anexo(303).rowCount(), 0);
    admin->execute("DROP TRIGGER recusa_anexo ON tulva_fin.titulo_receber_anexo");
    admin->execute("DROP FUNCTION public.recusa_anexo()");

    // No such title: told only when previewing; a title previews in the preview window.
    EXPECT_EQ(janela->GeraRelatorio(999, hoje, true), RelatorioGerado::SemDados);
    EXPECT_TRUE(ui.messages().isEmpty());
    EXPECT_EQ(janela->GeraRelatorio(999, hoje, false), RelatorioGerado::SemDados);
    EXPECT_EQ(ui.texts(), QStringList({"Não Existe dados para ser impresso."}));
    int paginas = 0;
    ui.onModal([&](QDialog& d) {
        if (auto* p = qobject_cast<frame::TF_Preview*>(&d); p && p->Paginas()) paginas = p->Paginas()->pageCount();
        return int(QDialog::Rejected);
    });
    EXPECT_EQ(janela->GeraRelatorio(301, hoje, false), RelatorioGerado::Visualizado);
    EXPECT_EQ(paginas, 1);
    banco().execute("DELETE FROM tulva_fin.titulo_receber_anexo");
}

TEST_F(ListaTitulos, AnInconsistencyRecordedShowsInTheTitlesCount)
{
    janela->InsereInconsistencia(302, "Conta sem homologação");
    DefineParametrosTitulos(lista(), 3, 302, false, false, false);
    lista().open();
    EXPECT_EQ(lista().field("QTDE_INCONSISTENCIAS").asInteger(), 1);
    EXPECT_EQ(banco().exec("SELECT mensagem FROM tulva_fin.titulo_receb_inconsistencia WHERE sequencial_titulo_receber = 302")
                  .value(0, 0).toString(),
              "Conta sem homologação");
    banco().execute("DELETE FROM tulva_fin.titulo_receb_inconsistencia WHERE sequencial_titulo_receber = 302");
}


// The list's update statements: a change leaves the settlement date and the rebate alone and cuts
// the dates to the day, a new title is written whole with its zeros and MANUAL, a delete removes it.
TEST_F(ListaTitulos, TheListsStatementsWriteTheTitleButNeverItsSettlementOrRebateOnAChange)
{
    auto linha = [&](int chave) {
        return banco().exec(R"(
            SELECT valor::text, multa::text, abatimento::text, coalesce(data_baixa::text, '-'), data_vencimento::text,
                   manual::text, valor_recebido::text, data_emissao::text
              FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = :chave)", {{"chave", chave}});
    };
    DefineParametrosTitulos(lista(), 3, 301, false, false, false);
    lista().open();
    lista().edit();
    lista().field("VALOR").setValue(1100);
    lista().field("MULTA").clear();
    lista().field("ABATIMENTO").setValue(999);
    lista().field("DATA_BAIXA").setValue(QDateTime(QDate(2026, 12, 1), QTime(10, 0)));
    lista().field("DATA_VENCIMENTO").setValue(QDateTime(QDate(2027, 2, 1), QTime(15, 30)));
    lista().post();
    lista().applyUpdates();
    lista().commitUpdates();
    platform::Result r = linha(301);
    ASSERT_EQ(r.rowCount(), 1);
    EXPECT_EQ(r.value(0, 0).toString(), "1100.00");
    EXPECT_EQ(r.value(0, 1).toString(), "0.0000");
    EXPECT_EQ(r.value(0, 2).toString(), "100.00"); // the rebate as it was
    EXPECT_EQ(r.value(0, 3).toString(), "-");      // still open
    EXPECT_EQ(r.value(0, 4).toString(), "2027-02-01 00:00:00");

    lista().append();
    for (const auto& [campo, valor] : std::initializer_list<std::pair<const char*, QVariant>>{
             {"CHAVE", 9901}, {"CODIGO_EMPRESA", 3}, {"CODIGO_EMPRESA_LOCAL", 3}, {"NUMERO_TITULO", "NOVO-9901"},
             {"CODIGO_ESPECIE", "DM"}, {"SEQUENCIAL_ESPECIE_TITULO", 31}, {"CODIGO_EMPENHO", 1}, {"ORIGEM", "D"}, {"VALOR", 10},
             {"DATA_EMISSAO", QDateTime(QDate(2026, 12, 19), QTime(15, 45))},
             {"DATA_VENCIMENTO", QDateTime(QDate(2027, 1, 19), QTime(8, 0))}})
        lista().field(campo).setValue(valor);
    lista().post();
    lista().applyUpdates();
    lista().commitUpdates();
    r = linha(9901);
    ASSERT_EQ(r.rowCount(), 1);
    EXPECT_EQ(r.value(0, 2).toString(), "0.00");
    EXPECT_EQ(r.value(0, 5).toString(), "1");
    EXPECT_EQ(r.value(0, 6).toString(), "0.00");
    EXPECT_EQ(r.value(0, 7).toString(), "2026-12-19 00:00:00");

    ASSERT_TRUE(lista().locate("CHAVE", 9901));
    lista().remove();
    lista().applyUpdates();
    lista().commitUpdates();
    EXPECT_EQ(linha(9901).rowCount(), 0);
    banco().execute("UPDATE tulva_fin.titulo_receber SET valor = 1000, multa = 2, data_vencimento = current_date - 4 "
                    "WHERE sequencial_titulo_receber = 301");
}

} // namespace
