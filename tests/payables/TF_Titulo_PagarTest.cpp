// The payables list window on the seed "pagar": its show, the title's defaults, checks, edits and
// deletions through the real dataset, and the callers' sequences.
#include "payables/titles/TF_Titulo_Pagar.h"

#include "frame/FrameTestSupport.h"
#include "payables/titles/ConsultaTitulosPagar.h"
#include "payables/titles/RelatorioTitulosPagar.h"
#include "platform/Numbers.h"
#include "platform/printing/PageSource.h"
#include "platform/printing/Report.h"
#include "support/TextoPdf.h"
#include "platform/Abort.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/Database.h"
#include "platform/Error.h"
#include "platform/Field.h"
#include "platform/Query.h"
#include "support/Retrato.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QPointer>
#include <QHeaderView>
#include <QSet>
#include <QTest>
#include <QPushButton>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace tulva;
using namespace tulva::payables::titles;

namespace {

// A detail window that only says whether it holds cost rows: enough for the due-date horizon.
class DetalheComCustos : public DetalheTituloPagar {
public:
    QDialog* janela() override { return nullptr; }
    bool TemCustos() override { return true; }
    void GeraCustoTituloPagar() override {}
    void desabilita_origem_avulso() override {}
    void AjustaOrigem(bool) override {}
    void TravaEmpresa() override {}
    void FocaDataDesconto() override {}
    void FocaEspecie() override {}
    void TravaDataEmissao() override {}
    void NovoRegistro(platform::Query&) override {}
    void AlteraRegistro(platform::Query&) override {}
    void Exibe() override {}
    bool ExcluiRegistro(platform::Query&) override { return false; }
    void ReabreTotais(double) override {}
};

class ListaPagar : public ::testing::Test {
public:
    static void SetUpTestSuite()
    {
        auto banco = test::SessaoPreparada(1);
        test::Semeia(*banco, {"empresa", "empresa_permitida", "pagar"});
    }

    void SetUp() override
    {
        banco().exec(QStringLiteral("BEGIN"));
        janela = std::make_unique<TF_Titulo_Pagar>();
    }
    void TearDown() override
    {
        janela.reset();
        Fabricas().notaEntrada = nullptr;
        Fabricas().detalhe = nullptr;
        Fabricas().dataPagamento = nullptr;
        Fabricas().recibo = nullptr;
        banco().exec(QStringLiteral("ROLLBACK"));
    }

    platform::Connection& banco() { return biblioteca.banco(); }
    platform::Query& t() { return *janela->Q_TituloPagar; }
    QVariant v(const char* c) { return t().field(QString::fromLatin1(c)).value(); }
    void set(const char* c, const QVariant& x) { t().field(QString::fromLatin1(c)).setValue(x); }
    void abreNo(double chave) { ASSERT_TRUE(janela->AbreNoTitulo(chave)) << chave; }
    // A post refused by the rules: the message shown, the row still in edit or insert.
    QString recusado()
    {
        const int antes = ui.messages().size();
        ui.answer(QMessageBox::Ok);
        EXPECT_THROW(t().post(), platform::Abort);
        EXPECT_NE(t().state(), platform::DatasetState::Browse);
        return ui.messages().size() > antes ? ui.messages().back().text : QString();
    }
    void grava()
    {
        t().post();
        platform::Transaction unidade(*t().database());
        t().applyUpdates();
        unidade.commit();
        t().commitUpdates();
    }
    // A new manual title that passes every check.
    void novoValido()
    {
        janela->AbreNoTitulo(1);
        t().insert();
        set("CODIGO_FORNECEDOR", 1501);
        set("RAZAO_SOCIAL_FORNECEDOR", QStringLiteral("FRIGOVALE INSUMOS LTDA"));
        set("VALOR", 250);
        set("NUMERO_TITULO", QStringLiteral("NOVO-1"));
        set("DATA_VENCIMENTO", QDate::currentDate().addDays(10));
        set("DATA_VENCIMENTO_ORIGINAL", QDate::currentDate().addDays(10));
    }

    test::BibliotecaConectada biblioteca;
    test::ScriptedUi ui;
    std::unique_ptr<TF_Titulo_Pagar> janela;
};

TEST_F(ListaPagar, ShownItSearchesOpenTitlesOfEveryCompany)
{
    janela->show();
    EXPECT_EQ(janela->v_origem, QStringLiteral("T"));
    EXPECT_EQ(janela->Combo_Empresa->currentText(), QStringLiteral("<Todas>"));
    EXPECT_EQ(janela->ComboBox2->currentText(), QStringLiteral("Contendo"));
    for (QPushButton* b : {janela->B_Novo, janela->B_Altera, janela->B_Exclui}) EXPECT_FALSE(b->isEnabled()); // no detail yet
    EXPECT_EQ(t().recordCount(), 10); // open and not yet due
    // Every status: the overdue rows red, the open ones blue, the settled ones the grid's own.
    janela->CB_Liquidados->setChecked(true);
    janela->CB_Vencidos->setChecked(true);
    janela->Pesquisa();
    janela->resize(1400, 600);
    ASSERT_TRUE(t().locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), 15006));
    test::SalvaRetrato(*janela, QStringLiteral("titulos_pagar.png"));
    janela->CB_Liquidados->setChecked(false);
    janela->CB_Vencidos->setChecked(false);
    janela->ComboBox1->setCurrentIndex(9);
    EXPECT_EQ(janela->ComboBox2->count(), 6);
    // "PagFor" ticks "Abertos" and "Vencidos", clears "Liquidados"; the search keeps 15010.
    janela->CB_Liquidados->setChecked(true);
    janela->CB_PagFor->click();
    EXPECT_TRUE(janela->CB_Abertos->isChecked() && janela->CB_Vencidos->isChecked());
    EXPECT_FALSE(janela->CB_Liquidados->isChecked());
    janela->Pesquisa();
    ASSERT_EQ(t().recordCount(), 1);
    EXPECT_EQ(v("SEQUENCIAL_TITULO_PAGAR").toInt(), 15010);
    janela->CB_Liquidados->click();
    EXPECT_FALSE(janela->CB_PagFor->isChecked());
}

// The "PagFor" cell draws the awaiting picture on the open titles with an electronic payment item
// still without return (read here from the rows, not from the list's RETORNO) and the other
// picture elsewhere; a mouse release over the grid sets the column back to 40 pixels.
TEST_F(ListaPagar, ThePagForCellShowsEachRowsPictureAndGoesBackToItsWidth)
{
    janela->show();
    janela->CB_Liquidados->setChecked(true);
    janela->CB_Vencidos->setChecked(true);
    janela->Pesquisa();
    ASSERT_GT(t().recordCount(), 0);
    const platform::Result aguardam = banco().exec(QStringLiteral(R"(
        SELECT DISTINCT t.sequencial_titulo_pagar FROM tulva_fin.titulo_pagar t
          JOIN tulva_fin.item_pagamento_eletronico i ON i.sequencial_titulo_pagar = t.sequencial_titulo_pagar
         WHERE t.data_baixa IS NULL AND i.retorno IS NULL)"));
    QSet<int> esperados;
    for (int r = 0; r < aguardam.rowCount(); ++r) esperados << aguardam.value(r, 0).toInt();
    ASSERT_FALSE(esperados.isEmpty());

    platform::DatasetModel& modelo = *janela->DBGrid1->gridModel();
    const int pagfor = janela->DBGrid1->columnOfField(QStringLiteral("RETORNO"));
    const int chave = janela->DBGrid1->columnOfField(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"));
    ASSERT_GE(pagfor, 0);
    int vistos = 0;
    for (int r = 0; r < modelo.rowCount(); ++r) {
        const int titulo = modelo.index(r, chave).data(Qt::EditRole).toInt();
        const platform::CellStyle estilo = modelo.cellStyle(modelo.index(r, pagfor));
        const QPixmap& esperada = esperados.contains(titulo) ? janela->Image2 : janela->Image1;
        EXPECT_EQ(estilo.picture.cacheKey(), esperada.cacheKey()) << titulo;
        EXPECT_EQ(estilo.pictureAt, QPoint(14, 2));
        // Only the "PagFor" column draws a picture.
        EXPECT_TRUE(modelo.cellStyle(modelo.index(r, chave)).picture.isNull());
        if (esperados.contains(titulo)) ++vistos;
    }
    EXPECT_EQ(vistos, esperados.size());
    EXPECT_NE(janela->Image1.toImage(), janela->Image2.toImage());

    // Widened by the user, back to 40 when the mouse is released over the rows or the titles.
    for (QWidget* onde : {janela->DBGrid1->viewport(), janela->DBGrid1->horizontalHeader()->viewport()}) {
        janela->DBGrid1->setColumnWidth(pagfor, 120);
        ASSERT_EQ(janela->DBGrid1->columnWidth(pagfor), 120);
        QTest::mouseRelease(onde, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        EXPECT_EQ(janela->DBGrid1->columnWidth(pagfor), 40);
    }
}

// The payment-date dialog comes from its slot when the list is made and goes with the list;
// "&Recibo" shows only with the setting RECIBO_TITULO_PAGAR 1 and hands the list to its slot.
TEST_F(ListaPagar, PaymentDateDialogAndReceiptButtonThroughTheirSlots)
{
    int dialogos = 0;
    QList<TF_Titulo_Pagar*> recibos;
    Fabricas().dataPagamento = [&dialogos](TF_Titulo_Pagar&) -> QDialog* { ++dialogos; return new QDialog; };
    Fabricas().recibo = [&recibos](TF_Titulo_Pagar& lista) { recibos << &lista; };
    janela = std::make_unique<TF_Titulo_Pagar>();
    EXPECT_EQ(dialogos, 1);
    const QPointer<QDialog> dialogo = janela->F_Titulo_Pagar_DataPagamento;
    ASSERT_FALSE(dialogo.isNull());
    EXPECT_EQ(janela->B_Recibo->text(), QStringLiteral("&Recibo"));
    EXPECT_EQ(janela->B_Recibo->toolTip(), QStringLiteral("Imprime o recibo de pagamento"));
    for (int recibo : {0, 1}) {
        SCOPED_TRACE(recibo);
        banco().exec(QStringLiteral("UPDATE tulva.config_tulva SET recibo_titulo_pagar = CAST(:r AS numeric)"),
                     {{QStringLiteral("r"), recibo}});
        janela = std::make_unique<TF_Titulo_Pagar>();
        janela->show();
        // The tool bar lays its buttons out after the show.
        EXPECT_TRUE(QTest::qWaitFor([&] { return janela->B_Recibo->isVisible() == (recibo == 1); }));
    }
    janela->B_Recibo->click();
    ASSERT_EQ(recibos.size(), 1);
    EXPECT_EQ(recibos.front(), janela.get());
    janela.reset();
    EXPECT_TRUE(dialogo.isNull()); // released with its list
    EXPECT_EQ(dialogos, 3);
}

TEST_F(ListaPagar, InsertDefaultsInTheirOrder)
{
    janela->AbreNoTitulo(1);
    t().insert();
    const double primeira = v("SEQUENCIAL_TITULO_PAGAR").toDouble();
    EXPECT_GT(primeira, 0);
    t().cancel();
    // The charges are shown as the value is, whatever its format.
    t().field(QStringLiteral("VALOR")).displayFormat = QStringLiteral(",0.000");
    t().insert(); // a cancelled insert leaves a gap in the sequence
    EXPECT_GT(v("SEQUENCIAL_TITULO_PAGAR").toDouble(), primeira);
    for (const char* c : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO"})
        EXPECT_EQ(t().field(QString::fromLatin1(c)).displayFormat, QStringLiteral(",0.000")) << c;
    EXPECT_EQ(v("CODIGO_EMPRESA").toInt(), 1);         // Q_Empresa never opened (not shown): the session's
    EXPECT_EQ(v("CODIGO_EMPRESA_LOCAL").toInt(), 15);  // the current company's PARAMETROS
    EXPECT_EQ(v("RAZAO_SOCIAL_LOCAL").toString(), QStringLiteral("Frigorífico Local Pagamentos"));
    EXPECT_EQ(v("ORIGEM").toString(), QStringLiteral("D"));
    EXPECT_EQ(v("MODALIDADE_PAGAMENTO").toString(), QStringLiteral("00"));
    EXPECT_EQ(v("USUARIO_CRIACAO").toString(), banco().scalar(QStringLiteral("SELECT tulva.usuario_banco()")).toString());
    EXPECT_EQ(v("CODIGO_ESPECIE").toString(), QStringLiteral("DUP"));
    EXPECT_EQ(v("CODIGO_INDICE").toInt(), 1);
    EXPECT_EQ(v("DESC_TIPO_DESCONTO").toString(), QStringLiteral("%"));
    EXPECT_EQ(v("DATA_EMISSAO").toDate(), QDate::currentDate());
    EXPECT_EQ(v("VALOR").toDouble(), 0);
    t().cancel();
    // Without "DUP" the user gets "TIT"; without either the first other; without any, species 0.
    struct Caso {
        const char* remove;
        const char* especie;
    };
    for (const Caso& c : {Caso{"'DUP'", "TIT"}, Caso{"'DUP','TIT'", "NF"}, Caso{"'DUP','TIT','NF'", ""}}) {
        banco().exec(QStringLiteral("DELETE FROM tulva_fin.especie_titulo_usuario u USING tulva_fin.especie_titulo e "
                                    "WHERE e.sequencial_especie_titulo = u.id_especie_titulo AND e.codigo_especie IN (%1)")
                         .arg(QString::fromLatin1(c.remove)));
        t().insert();
        EXPECT_EQ(v("CODIGO_ESPECIE").toString(), QString::fromLatin1(c.especie)) << c.remove;
        if (!*c.especie) {
            EXPECT_EQ(v("SEQUENCIAL_ESPECIE_TITULO").toDouble(), 0);
            set("RAZAO_SOCIAL_FORNECEDOR", QStringLiteral("X"));
            EXPECT_THROW(t().post(), platform::Error); // the species lookup of the checks
        }
        t().cancel();
    }
    // Shown, "<Todas>" chosen: the session's company, not the first one listed.
    banco().exec(QStringLiteral("CALL tulva_pkg_tulva.set_empresa(16)"));
    janela->show();
    ASSERT_TRUE(t().active());
    janela->Q_Empresa->first();
    while (!janela->Q_Empresa->eof() && janela->Q_Empresa->field(QStringLiteral("CODIGO_EMPRESA")).asFloat() == 0) janela->Q_Empresa->next();
    ASSERT_FALSE(janela->Q_Empresa->eof());
    ASSERT_NE(janela->Q_Empresa->field(QStringLiteral("CODIGO_EMPRESA")).asFloat(), 16);
    janela->Combo_Empresa->setCurrentIndex(janela->Combo_Empresa->findText(QStringLiteral("<Todas>")));
    ASSERT_EQ(janela->Combo_Empresa->keyValue().toInt(), 0);
    t().insert();
    EXPECT_EQ(v("CODIGO_EMPRESA").toInt(), 16);
    EXPECT_EQ(v("RAZAO_SOCIAL_EMPRESA").toString(), QStringLiteral("Frigorífico Sem Parâmetros"));
    EXPECT_EQ(v("CODIGO_EMPRESA_LOCAL").toInt(), 16); // company 16 has no PARAMETROS row
    t().cancel();
    banco().exec(QStringLiteral("CALL tulva_pkg_tulva.set_empresa(1)"));
    // A company chosen in the combo: the title's; the local company still the current company's.
    for (int i = 0; i < janela->Combo_Empresa->count(); ++i)
        if (janela->Combo_Empresa->itemText(i).startsWith(QStringLiteral("(16)"))) janela->Combo_Empresa->setCurrentIndex(i);
    ASSERT_EQ(janela->Combo_Empresa->keyValue().toInt(), 16);
    t().insert();
    EXPECT_EQ(v("CODIGO_EMPRESA").toInt(), 16);
    EXPECT_EQ(v("RAZAO_SOCIAL_EMPRESA").toString(), QStringLiteral("Frigorífico Sem Parâmetros"));
    EXPECT_EQ(v("CODIGO_EMPRESA_LOCAL").toInt(), 15);
    t().cancel();
    // No local company set, or no PARAMETROS row at all: the current company.
    banco().exec(QStringLiteral("UPDATE tulva_fin.parametros SET codigo_empresa_local_tit_pagar = NULL WHERE codigo_empresa = 1"));
    t().insert();
    EXPECT_EQ(v("CODIGO_EMPRESA_LOCAL").toInt(), 1);
    t().cancel();
    banco().exec(QStringLiteral("DELETE FROM tulva_fin.parametros WHERE codigo_empresa = 1"));
    t().insert();
    EXPECT_EQ(v("CODIGO_EMPRESA_LOCAL").toInt(), 1);
    t().cancel();
}

TEST_F(ListaPagar, EntryNoteDefaultsThenTodayAsEmission)
{
    // Category 1599 names species 152 "TIT", category 1598 none; company 1's default is 153 "NF".
    banco().exec(QStringLiteral("INSERT INTO tulva_mat.categoria_nota_entrada (numero, descricao, sequencial_especie_titulo) "
                                "VALUES (1599, 'COMPRAS', 152), (1598, 'OUTRAS', NULL)"));
    banco().exec(QStringLiteral("UPDATE tulva_mat.parametro_materiais SET sequencial_especie_default = 153 WHERE codigo_empresa = 1"));
    banco().exec(QStringLiteral("INSERT INTO tulva_mat.parametro_materiais (codigo_empresa, sequencial_especie_default) "
                                "SELECT 1, 153 WHERE NOT EXISTS (SELECT 1 FROM tulva_mat.parametro_materiais WHERE codigo_empresa = 1)"));
    QVariant categoria;
    Fabricas().notaEntrada = [&categoria] {
        NotaEntradaTitulo n;
        n.sequencialNotaEntrada = 1599;
        n.codigoEmpresa = 1;
        n.codigoFornecedor = 1505;
        n.dataEntrada = QDate::currentDate().addDays(-3);
        n.valorTotal = 876.5;
        n.notaEntrada = QStringLiteral("000123");
        n.sequencialCategoriaEntrada = categoria;
        n.especie = QStringLiteral("REC");
        return std::optional<NotaEntradaTitulo>(n);
    };
    // The category's species, else the company's default, else only the key of the note's ESPECIE
    // (the code and description stay the user's species of the defaults before).
    struct Caso {
        const char* nome;
        QVariant categoria;
        bool semPadrao;
        int sequencial;
        const char* codigo;
        const char* descricao;
    };
    const std::vector<Caso> casos = {
        {"category's species", 1599, false, 152, "TIT", "TITULO"},
        {"company's default", 1598, false, 153, "NF", "NOTA FISCAL"},
        {"no category, company's default", QVariant(), false, 153, "NF", "NOTA FISCAL"},
        {"the note's ESPECIE", 1598, true, 154, "DUP", "DUPLICATA"},
    };
    janela->AbreNoTitulo(1);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        categoria = c.categoria;
        if (c.semPadrao) banco().exec(QStringLiteral("UPDATE tulva_mat.parametro_materiais SET sequencial_especie_default = NULL "
                                                     "WHERE codigo_empresa = 1"));
        t().insert();
        EXPECT_EQ(v("SEQUENCIAL_NOTA_ENTRADA").toInt(), 1599);
        EXPECT_EQ(v("ORIGEM").toString(), QStringLiteral("M"));
        EXPECT_EQ(v("VALOR").toDouble(), 876.5);
        EXPECT_EQ(v("NUMERO_TITULO").toString(), QStringLiteral("000123"));
        EXPECT_EQ(v("NUMERO_TITULO_BANCO").toString(), QStringLiteral("123"));
        EXPECT_EQ(v("SEQUENCIAL_ESPECIE_TITULO").toInt(), c.sequencial);
        EXPECT_EQ(v("CODIGO_ESPECIE").toString(), QString::fromLatin1(c.codigo));
        EXPECT_EQ(v("DESCRICAO_ESPECIE_TITULO").toString(), QString::fromLatin1(c.descricao));
        EXPECT_EQ(v("RAZAO_SOCIAL_FORNECEDOR").toString(), QStringLiteral("TRANSPORTES D'AVILA LTDA"));
        EXPECT_EQ(v("DATA_EMISSAO").toDate(), QDate::currentDate()); // step 10 after the note's date
        t().cancel();
    }
}

TEST_F(ListaPagar, EachCheckBeforePostRefusesWithItsText)
{
    struct Caso {
        const char* nome;
        std::function<void(ListaPagar&)> muda;
        const char* texto;
    };
    const std::vector<Caso> casos = {
        {"no supplier", [](ListaPagar& f) { f.set("RAZAO_SOCIAL_FORNECEDOR", QVariant()); }, "Fornecedor inexistente ou inativo!"},
        {"inactive supplier", [](ListaPagar& f) { f.set("CODIGO_FORNECEDOR", 1502); }, "ATENÇÃO: Este fornecedor está inativo !"},
        {"inactive entity", [](ListaPagar& f) { f.set("CODIGO_FORNECEDOR", 1503); },
         "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        {"contract missing", [](ListaPagar& f) { f.set("ORIGEM", "T"); }, "É necessário informar o contrato !"},
        {"contract of another supplier", [](ListaPagar& f) { f.set("ORIGEM", "T"); f.set("ID_CONTRATO", 1504); },
         "Este contrato não pertence a este fornecedor !"},
        {"contract of another kind", [](ListaPagar& f) { f.set("ORIGEM", "T"); f.set("ID_CONTRATO", 1503); },
         "Este contrato não pertence a este fornecedor !"},
        {"academic of another company", [](ListaPagar& f) { f.set("ORIGEM", "C"); f.set("DOCUMENTO", "1599"); },
         "A matrícula informada não pertence a mesma empresa do título!"},
        {"local company not permitted", [](ListaPagar& f) { f.set("CODIGO_EMPRESA_LOCAL", 17); },
         "Local de Cobrança não permitido para este usuário! "},
        {"discount without date", [](ListaPagar& f) { f.set("DESCONTO", 5); },
         "Foi informado Desconto para este Título mas não foi informado a Data Limite do Desconto. Por favor, verifique!"},
        {"species not allowed", [](ListaPagar& f) { f.set("CODIGO_ESPECIE", "REC"); },
         "Espécie de título não permitida para o usuário! Por favor, verifique!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        novoValido();
        c.muda(*this);
        EXPECT_EQ(recusado(), QString::fromUtf8(c.texto));
        t().cancel();
    }
    // A supplier refused writes nothing onto the row: neither the species looked up nor the payee's text.
    novoValido();
    set("RAZAO_SOCIAL_FORNECEDOR", QVariant());
    set("SEQUENCIAL_ESPECIE_TITULO", 999);
    set("FAVORECIDO", QStringLiteral("DIGITADO"));
    recusado();
    EXPECT_EQ(v("SEQUENCIAL_ESPECIE_TITULO").toInt(), 999);
    EXPECT_EQ(v("FAVORECIDO").toString(), QStringLiteral("DIGITADO"));
    t().cancel();
    // A company the user may not use.
    novoValido();
    set("CODIGO_EMPRESA", 17);
    EXPECT_EQ(recusado(), QStringLiteral("Empresa não permitida para este usuário! "));
    t().cancel();
    // The emission date of a manual title at most p$dias_emissao_titulo_avulso days back: its titled box.
    banco().exec(QStringLiteral("INSERT INTO tulva_fis.parametro_contabil (nome, valor_n) VALUES ('p$dias_emissao_titulo_avulso', 5) "
                                "ON CONFLICT (nome) DO UPDATE SET valor_n = excluded.valor_n"));
    novoValido();
    set("DATA_EMISSAO", QDate::currentDate().addDays(-6));
    const QString emissao = recusado();
    EXPECT_TRUE(emissao.startsWith(QStringLiteral("Data de Emissão não permitida!"))) << emissao.toStdString();
    EXPECT_TRUE(emissao.contains(QDate::currentDate().addDays(-5).toString(QStringLiteral("dd/MM/yyyy")))) << emissao.toStdString();
    EXPECT_EQ(ui.messages().back().title(), QStringLiteral("Atenção"));
    EXPECT_EQ(ui.messages().back().icon, QMessageBox::Warning);
    // The same window for the detail window: the days, the row's enabling, the check.
    EXPECT_EQ(janela->DiasEmissaoAvulso(), 5);
    EXPECT_TRUE(janela->habilitarDataEmissao(t()));
    const auto caixas = ui.messages().size();
    EXPECT_FALSE(janela->ValidaDataEmissao(t()));
    EXPECT_EQ(ui.messages().size(), caixas + 1);
    set("DATA_EMISSAO", QDate::currentDate().addDays(-5));
    EXPECT_TRUE(janela->ValidaDataEmissao(t()));
    t().cancel();
    EXPECT_FALSE(janela->habilitarDataEmissao(t())) << "not inserting";
    banco().exec(QStringLiteral("DELETE FROM tulva_fis.parametro_contabil WHERE nome = 'p$dias_emissao_titulo_avulso'"));
    EXPECT_EQ(janela->DiasEmissaoAvulso(), 0);
    // A contract without supplier, a registration of the company, and every check passed.
    banco().exec(QStringLiteral("INSERT INTO tulva_acad.curso VALUES (1, 1, 'MEDICINA VETERINARIA')"));
    banco().exec(QStringLiteral("INSERT INTO tulva_acad.serie VALUES (1, 1)"));
    banco().exec(QStringLiteral("INSERT INTO tulva_acad.matricula VALUES (1599, 1)"));
    novoValido();
    set("ORIGEM", "T");
    set("ID_CONTRATO", 1502);
    grava();
    novoValido();
    set("ORIGEM", "C");
    set("DOCUMENTO", "1599");
    set("ABATIMENTO", 55); // no rebate occurrence: 0
    grava();
    EXPECT_EQ(banco().scalar(QStringLiteral("SELECT abatimento FROM tulva_fin.titulo_pagar WHERE numero_titulo = 'NOVO-1' AND origem = 'C'")).toDouble(), 0);
    // The due-date horizon of the local company's settings, only with cost rows in the detail:
    // one day past the limit refused (information icon), the limit itself passes.
    Fabricas().detalhe = [](TF_Titulo_Pagar&) -> DetalheTituloPagar* { return new DetalheComCustos; };
    janela = std::make_unique<TF_Titulo_Pagar>();
    ASSERT_NE(janela->F_Titulo_Pagar_Detalhe, nullptr);
    const int limite = banco().scalar(QStringLiteral("SELECT dias_vencimento_futuro_pagar FROM tulva_fin.parametros WHERE codigo_empresa = 1")).toInt();
    ASSERT_GT(limite, 0);
    novoValido();
    set("CODIGO_EMPRESA_LOCAL", 1);
    set("DATA_VENCIMENTO", QDate::currentDate().addDays(limite + 1));
    EXPECT_EQ(recusado(), QStringLiteral("Data vencimento maior que %1 dias!").arg(limite));
    EXPECT_EQ(ui.messages().back().icon, QMessageBox::Information);
    set("DATA_VENCIMENTO", QDate::currentDate().addDays(limite));
    EXPECT_NO_THROW(t().post());
    t().cancel();
}

TEST_F(ListaPagar, RebateFromOccurrencesPayeeOfAnApprovedTitleAndAfterEdit)
{
    abreNo(15012);
    t().edit();
    set("ABATIMENTO", 0);
    set("FAVORECIDO", QStringLiteral("DIGITADO"));
    // The payee's text is the stored title's creditor, cut to 40 characters.
    const QString credor = banco().scalar(QStringLiteral(
        "SELECT left(f.razao_social, 40) FROM tulva_fin.titulo_pagar t JOIN tulva_mat.fornecedor f "
        "ON f.codigo_fornecedor = t.codigo_fornecedor WHERE t.sequencial_titulo_pagar = 15012")).toString();
    ASSERT_FALSE(credor.isEmpty());
    t().post();
    EXPECT_EQ(v("FAVORECIDO").toString(), credor);
    t().edit();
    grava();
    EXPECT_EQ(banco().scalar(QStringLiteral("SELECT abatimento FROM tulva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 15012")).toDouble(), 30);
    // The payee of an approved title may neither change nor be cleared.
    const QString texto = QStringLiteral("Atenção! O Favorecido não pode ser alterado com o Título Aprovado, caso necessário desfaça o processo de aprovação!");
    abreNo(15007);
    t().edit();
    set("CODIGO_FAVORECIDO", 1505);
    EXPECT_EQ(recusado(), texto);
    set("CODIGO_FAVORECIDO", QVariant());
    EXPECT_EQ(recusado(), texto);
    set("CODIGO_FAVORECIDO", 1504);
    grava(); // unchanged payee: the account found again
    EXPECT_EQ(banco().scalar(QStringLiteral("SELECT id_conta_corrente_entidade FROM tulva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 15007")).toInt(), 1501);
    // A payee given to a title not approved takes the first account between the two.
    abreNo(15001);
    t().edit();
    set("CODIGO_FAVORECIDO", 1504);
    grava();
    EXPECT_EQ(banco().scalar(QStringLiteral("SELECT id_conta_corrente_entidade FROM tulva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 15001")).toInt(), 1501);
    // Entering edit reads the approval and the due date again.
    abreNo(15008);
    banco().exec(QStringLiteral("UPDATE tulva_fin.titulo_pagar SET situacao_aprovacao = 'A', data_vencimento = current_date + 40 "
                                "WHERE sequencial_titulo_pagar = 15008"));
    t().edit();
    EXPECT_EQ(v("SITUACAO_APROVACAO").toString(), QStringLiteral("A"));
    EXPECT_EQ(v("SITUACAO").toString(), QStringLiteral("Aprovado"));
    EXPECT_EQ(v("DATA_VENCIMENTO").toDate(), QDate::currentDate().addDays(40));
    t().cancel();
}

TEST_F(ListaPagar, EachDeleteRefusal)
{
    struct Caso {
        int chave;
        const char* origem;
        const char* texto;
    };
    const std::vector<Caso> casos = {
        {15011, "T", "Atenção! Só é permitido excluir Títulos de Origem Notas de Entrada, Contratos, Adiantamentos e Conversão por suas respectivas Telas!"},
        {15007, "T", "Atenção! Não é permitido excluir um título já aprovado!"},
        {15008, "T", "Atenção! Não é permitido excluir um título já vistado!"},
        {15009, "O", "Atenção! Não é permitido excluir um título reprovado!"},
    };
    for (const Caso& c : casos) {
        abreNo(c.chave);
        janela->v_origem = QString::fromLatin1(c.origem);
        ui.answer(QMessageBox::Ok);
        EXPECT_THROW(t().remove(), platform::Abort) << c.chave;
        ASSERT_FALSE(ui.messages().isEmpty());
        EXPECT_EQ(ui.messages().back().text, QString::fromUtf8(c.texto));
        EXPECT_EQ(ui.messages().back().icon, QMessageBox::Information);
    }
    // The entry note deletes its own title.
    abreNo(15011);
    janela->ExcluiTituloDaNota();
    EXPECT_EQ(banco().scalar(QStringLiteral("SELECT count(*) FROM tulva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 15011")).toInt(), 0);
}

TEST_F(ListaPagar, CallersSequences)
{
    // The entry note adds a due date: CHAVE 1, the new key, posted and reopened in edit.
    const double chave = janela->SequenciaNovoVencimento();
    EXPECT_TRUE(janela->titulo);
    EXPECT_EQ(v("SEQUENCIAL_TITULO_PAGAR").toDouble(), chave);
    set("CODIGO_FORNECEDOR", 1501);
    set("RAZAO_SOCIAL_FORNECEDOR", QStringLiteral("FRIGOVALE INSUMOS LTDA"));
    set("VALOR", 90);
    grava();
    ASSERT_TRUE(janela->ReabreEmEdicao(chave));
    EXPECT_EQ(t().state(), platform::DatasetState::Edit);
    EXPECT_EQ(t().recordCount(), 1);
    t().cancel();
    // Changing a due date: a title hidden by the user's filters is not found.
    EXPECT_TRUE(janela->AbreNoTitulo(15013));
    banco().exec(QStringLiteral("UPDATE tulva_rh.funcionario SET visualizar_titulo_pagar = 0 WHERE codigo_funcionario = 1501"));
    EXPECT_FALSE(janela->AbreNoTitulo(15013));
    EXPECT_FALSE(janela->AbreNoTitulo(15014));
    // The goods-return wizard: the new key read back after the insert is saved.
    TF_Titulo_Pagar devolucao;
    devolucao.SequenciaDevolucao(1, 31, 75);
    EXPECT_EQ(devolucao.utiliza_devolucao, 1);
    EXPECT_EQ(devolucao.v_ValorDevolucao, 75);
    platform::Query& d = *devolucao.Q_TituloPagar;
    const double nova = d.field(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asFloat();
    d.field(QStringLiteral("CODIGO_FORNECEDOR")).setValue(1501);
    d.field(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR")).setValue(QStringLiteral("FRIGOVALE INSUMOS LTDA"));
    d.field(QStringLiteral("VALOR")).setValue(75);
    d.post();
    platform::Transaction unidade(*d.database());
    d.applyUpdates();
    unidade.commit();
    d.commitUpdates();
    EXPECT_EQ(d.field(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asFloat(), nova);
    EXPECT_EQ(banco().scalar(QStringLiteral("SELECT valor FROM tulva_fin.titulo_pagar WHERE sequencial_titulo_pagar = CAST(:k AS numeric)"),
                             {{QStringLiteral("k"), nova}}).toDouble(), 75);
}

// The listing rendered to PDF and read back: its filter, its rows and the four totals, which
// equal the sums of the list's rows.
TEST_F(ListaPagar, TheListingPrintsTheRowsAndTheirTotals)
{
    janela->show();
    janela->CB_Liquidados->setChecked(true);
    janela->CB_Vencidos->setChecked(true);
    janela->Pesquisa();
    ASSERT_EQ(t().recordCount(), 13);
    FiltroListagemPagar filtro{true, true, true, false, janela->Combo_Empresa->currentText(), QStringLiteral("OPERADOR")};
    RelatorioTitulosPagar relatorio(t(), filtro, &banco());
    relatorio.setEmissao(QDateTime(QDate(2026, 12, 19), QTime(9, 5, 3)));
    if (const QString retratos = qEnvironmentVariable("TULVA_SCREENSHOT_DIR"); !retratos.isEmpty())
        platform::pageImage(relatorio.render(), 0, 110).save(QDir(retratos).filePath(QStringLiteral("listagem_titulos_pagar.png")));
    QTemporaryDir pasta;
    ASSERT_TRUE(relatorio.exportPdf(pasta.filePath("listagem.pdf")));
    const QString texto = test::SemBrancos(test::TextoDoPdf(pasta.filePath("listagem.pdf")));
    ASSERT_FALSE(texto.isEmpty()) << "pdftotext";
    const auto soma = [this](const char* campo) {
        double total = 0;
        for (int r = 0; r < t().recordCount(); ++r) total += t().valueAt(r, t().field(QString::fromLatin1(campo))).toDouble();
        return test::SemBrancos(platform::formatNumber(QStringLiteral("##,##0.00"), total));
    };
    const QString valor = soma("VALOR");
    EXPECT_EQ(valor, QStringLiteral("9.410,00")); // the seed's listed values
    for (const QString& s : {QStringLiteral("ListagemdeTítulosaPagar"), QStringLiteral("Empresa:<Todas>"), QStringLiteral("Vr.Aberto"),
                             QStringLiteral("Vr.Pago"), QStringLiteral("NF-15001"), QStringLiteral("TRANSPORTESD'AVILALTDA"),
                             QStringLiteral("Total") + valor, soma("VALOR_ABERTO"), soma("VALOR_ATUALIZADO"), soma("VALOR_PAGO"),
                             QStringLiteral("TULVA-SistemasCorporativos"), QStringLiteral("Emissão:19/12/202609:05:03"),
                             QStringLiteral("Usuário:OPERADOR")})
        EXPECT_TRUE(texto.contains(s)) << s.toStdString() << "\n" << texto.toStdString();
}

} // namespace
