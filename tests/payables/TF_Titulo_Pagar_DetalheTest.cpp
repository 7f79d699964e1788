// The payable detail window through the payables list's commands on the seeds "pagar" and
// "pagar_detalhe": a title entered, saved, changed and shown; the approval's lock; the origins'
// control states; the "Nota Entrada" tab by each link; the origin change's unlink of the entry
// notes; the header's exits; the minimum term and the question on closing.
#include "payables/detail/TF_Titulo_Pagar_Detalhe.h"

#include "DetalhePagarTeste.h"

#include "entry_notes/base/JanelasTituloPagar.h"
#include "frame/FrameTestSupport.h"
#include "frame/TF_PesquisaGlobal5.h"
#include "payables/detail/ValoresTituloPagar.h"
#include "payables/titles/TF_Titulo_Pagar.h"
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

#include <QAction>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolBar>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace tulva;
using namespace tulva::payables;
using detail::TF_Titulo_Pagar_Detalhe;

namespace {

class DetalhePagar : public test::DetalhePagarTeste {
public:
    platform::Query& t() { return *lista->Q_TituloPagar; }
    QVariant v(const char* c) { return t().field(QString::fromLatin1(c)).value(); }
    void set(const char* c, const QVariant& x) { t().field(QString::fromLatin1(c)).setValue(x); }
    // The stored row as text: what a view must leave as it found.
    QString linha(double chave)
    {
        return sql(QStringLiteral("SELECT t::text FROM tulva_fin.titulo_pagar t WHERE t.sequencial_titulo_pagar = :c"),
                   {{QStringLiteral("c"), chave}})
            .toString();
    }
    template <typename W = QWidget> W* w(const char* nome) { return d().findChild<W*>(QString::fromLatin1(nome)); }
    int aba(const char* nome) { return d().PageControl1->indexOf(w(nome)); }
    // The list's "&Altera" on one title, `passo` running while the window is up.
    void altera(double chave, std::function<void()> passo)
    {
        ASSERT_TRUE(lista->AbreNoTitulo(chave)) << chave;
        ui.onModal([&](QDialog&) {
            passo();
            if (d().isVisible()) d().close();
            return int(QDialog::Rejected);
        });
        lista->B_Altera->click();
    }
    void novo(std::function<void()> passo)
    {
        lista->AbreNoTitulo(1); // the dataset open (on no title) for the insert
        ui.onModal([&](QDialog&) {
            passo();
            if (d().isVisible()) d().close();
            return int(QDialog::Rejected);
        });
        lista->B_Novo->click();
    }
    // Typed as a user types (the edit's value stored on leaving it), then left.
    static void digita(platform::DBEdit* e, const QString& texto)
    {
        e->selectAll();
        for (QChar c : texto) { // key events with their text: accented letters too
            QKeyEvent tecla(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(e, &tecla);
        }
        e->runExit();
    }
};

// A new title typed and saved; changed and saved again; an approved one shown without the change
// right and closed: nothing written, nothing asked.
TEST_F(DetalhePagar, ATitleIsEnteredSavedChangedAndViewedReadOnly)
{
    double chave = 0;
    novo([&] {
        EXPECT_EQ(d().windowTitle(), QStringLiteral("Título Pagar Detalhe"));
        EXPECT_TRUE(d().DBEdit15->isEnabled());
        set("ORIGEM", QStringLiteral("D"));
        set("CODIGO_EMPRESA", 1);
        set("CODIGO_EMPRESA_LOCAL", 15);
        digita(d().DBEdit15, QStringLiteral("DUP"));
        EXPECT_EQ(v("DESCRICAO_ESPECIE_TITULO").toString(), QStringLiteral("DUPLICATA"));
        digita(d().DBEdit2, QStringLiteral("1501"));
        EXPECT_EQ(v("RAZAO_SOCIAL_FORNECEDOR").toString(), QStringLiteral("FRIGOVALE INSUMOS LTDA"));
        digita(d().DBEdit1, QStringLiteral("Nº 12/ção"));
        set("VALOR", 250);
        set("DATA_VENCIMENTO_ORIGINAL", QDate::currentDate().addDays(30));
        set("DATA_VENCIMENTO", QDate::currentDate().addDays(30));
        d().B_Grava->click();
        EXPECT_FALSE(d().isVisible()) << ultima().toStdString();
        chave = v("SEQUENCIAL_TITULO_PAGAR").toDouble();
    });
    ASSERT_GT(chave, 0);
    EXPECT_EQ(sql(QStringLiteral("SELECT numero_titulo FROM tulva_fin.titulo_pagar WHERE sequencial_titulo_pagar = :c"),
                  {{QStringLiteral("c"), chave}}).toString(), QStringLiteral("N. 12/çao"));

    altera(chave, [&] {
        EXPECT_TRUE(d().DBEdit7->isEnabled());
        set("VALOR", 300);
        d().B_Grava->click();
        EXPECT_FALSE(d().isVisible()) << ultima().toStdString();
    });
    EXPECT_EQ(sql(QStringLiteral("SELECT valor FROM tulva_fin.titulo_pagar WHERE sequencial_titulo_pagar = :c"),
                  {{QStringLiteral("c"), chave}}).toDouble(), 300.0);

    // Approved, company 1 without ALTERA_TITULO_PAGAR: shown only (national currency).
    const QString antes = linha(15007);
    const int mensagens = ui.messages().size();
    altera(15007, [&] {
        EXPECT_TRUE(d().SomenteLeitura());
        EXPECT_FALSE(d().AtivaOuDesativa);
        EXPECT_FALSE(d().B_Grava->isEnabled());
        EXPECT_FALSE(d().DBEdit7->isEnabled());
        EXPECT_FALSE(d().DBEdit15->isEnabled());
        EXPECT_TRUE(d().DBMemo1->isReadOnly() || !d().DBMemo1->isEnabled());
    });
    EXPECT_EQ(ui.messages().size(), mensagens) << ultima().toStdString();
    EXPECT_EQ(linha(15007), antes);
}

// One window object shows a title without the opener's right, then opens another for change:
// the menu items and buttons the first showing disabled are enabled again. The list's view is
// locked read-only by the frame as well; a showing for change without the right is not.
TEST_F(DetalhePagar, AViewThenAChangeOnTheSameWindowEnablesItsMenusAgain)
{
    banco().execute(QStringLiteral("UPDATE tulva_fin.titulo_pagar SET origem = 'D' WHERE sequencial_titulo_pagar IN (15001, 15002)"));
    lista = std::make_unique<titles::TF_Titulo_Pagar>();
    TF_Titulo_Pagar_Detalhe* janela = &d();
    const auto itens = [&] { return std::vector<QAction*>{d().Novo1, d().Adiciona1, d().Modifica1, d().Exclui1}; };
    for (QAction* a : itens()) ASSERT_TRUE(a);
    const auto livre = [&] {
        ASSERT_EQ(&d(), janela);
        EXPECT_TRUE(d().AtivaOuDesativa);
        for (QAction* a : itens()) EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
        EXPECT_TRUE(d().B_Novo->isEnabled());
    };
    altera(15007, [&] { // approved, company 1 without ALTERA_TITULO_PAGAR: the list's view
        EXPECT_FALSE(d().AtivaOuDesativa);
        for (QAction* a : itens()) EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
        EXPECT_FALSE(d().B_Novo->isEnabled());
    });
    altera(15001, livre);

    ASSERT_TRUE(lista->AbreNoTitulo(15002));
    ui.onModal([&](QDialog&) {
        EXPECT_FALSE(d().SomenteLeitura());
        for (QAction* a : itens()) EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
        d().close();
        return int(QDialog::Rejected);
    });
    d().AtivaOuDesativa = false;
    d().AlteraRegistro(t());
    altera(15001, livre);
}

// "&Novo" saves the title typed and starts another, its company open.
TEST_F(DetalhePagar, NovoSavesAndStartsAnotherTitle)
{
    const double antes = sql(QStringLiteral("SELECT count(*) FROM tulva_fin.titulo_pagar")).toDouble();
    novo([&] {
        set("ORIGEM", QStringLiteral("D"));
        set("CODIGO_EMPRESA", 1);
        set("CODIGO_EMPRESA_LOCAL", 15);
        digita(d().DBEdit15, QStringLiteral("DUP"));
        digita(d().DBEdit2, QStringLiteral("1501"));
        digita(d().DBEdit1, QStringLiteral("NOVO-1"));
        set("VALOR", 100);
        set("DATA_VENCIMENTO_ORIGINAL", QDate::currentDate().addDays(30));
        set("DATA_VENCIMENTO", QDate::currentDate().addDays(30));
        d().B_Novo->click();
        EXPECT_TRUE(d().isVisible());
        EXPECT_EQ(t().state(), platform::DatasetState::Insert) << ultima().toStdString();
        EXPECT_TRUE(d().DBEdit20->isEnabled());
        EXPECT_FALSE(d().DBEdit20->isReadOnly());
        ui.answer(QMessageBox::No);
    });
    EXPECT_EQ(sql(QStringLiteral("SELECT count(*) FROM tulva_fin.titulo_pagar")).toDouble(), antes + 1);
    EXPECT_EQ(sql(QStringLiteral("SELECT count(*) FROM tulva_fin.titulo_pagar WHERE numero_titulo = 'NOVO-1'")).toInt(), 1);
}

// With ALTERA_TITULO_PAGAR the approved title opens for change; the approval workflow locks its
// value and dates and leaves the number.
TEST_F(DetalhePagar, AnApprovedTitleOpensForChangeOnlyWithTheCompanysRight)
{
    banco().execute(QStringLiteral("UPDATE tulva_fin.parametros SET altera_titulo_pagar = 1 WHERE codigo_empresa = 1"));
    lista = std::make_unique<titles::TF_Titulo_Pagar>();
    altera(15007, [&] {
        EXPECT_FALSE(d().SomenteLeitura());
        EXPECT_TRUE(d().AtivaOuDesativa);
        EXPECT_FALSE(d().DBEdit7->isEnabled());
        EXPECT_FALSE(d().DBDateEdit2->isEnabled());
        EXPECT_TRUE(d().DBEdit1->isEnabled());
        EXPECT_TRUE(d().PageControl1->isTabVisible(aba("TS_NotaEntrada")));
    });
    // Without the workflow the same title keeps its value open.
    banco().execute(QStringLiteral("UPDATE tulva.config_tulva SET aprovacao_pagamento = 0"));
    altera(15007, [&] { EXPECT_TRUE(d().DBEdit7->isEnabled()); });
}

// Each origin on the same title, opened for change from the hidden list.
TEST_F(DetalhePagar, EachOriginSetsItsControls)
{
    struct Caso {
        const char* origem;
        int academico;
        std::function<void(DetalhePagar&)> confere;
    };
    const Caso casos[] = {
        {"M", 0, [](DetalhePagar& f) {
             EXPECT_FALSE(f.d().DBEdit20->isEnabled());
             EXPECT_FALSE(f.d().DBEdit2->isEnabled());
             EXPECT_TRUE(f.d().PageControl1->isTabVisible(f.aba("TS_NotaEntrada")));
         }},
        {"T", 0, [](DetalhePagar& f) {
             // Hidden, and the buttons after it move left into its place.
             f.d().ToolBar1->layout()->activate();
             EXPECT_FALSE(f.d().B_Novo->isVisible());
             EXPECT_FALSE(f.d().B_Novo->isEnabled());
             EXPECT_LT(f.d().B_Grava->x(), f.d().B_Grava->width() / 2) << f.d().B_Grava->x();
             // "&Sair", the divider and "G&erar Parcelas" follow it, each where the one before ends.
             auto* divisor = f.d().ToolBar1->widgetForAction(f.d().ToolBar1->findChild<QAction*>(QStringLiteral("Divisor")));
             ASSERT_TRUE(divisor);
             const QList<QWidget*> ordem = {f.d().B_Grava, f.d().B_Sair, divisor, f.d().B_GerarParcelas};
             for (int i = 1; i < ordem.size(); ++i) {
                 const int fim = ordem[i - 1]->geometry().right() + 1;
                 EXPECT_GE(ordem[i]->x(), fim) << i;
                 EXPECT_LE(ordem[i]->x(), fim + 8) << i << " at " << ordem[i]->x() << ", previous ends at " << fim;
             }
             EXPECT_LT(divisor->width(), f.d().B_Sair->width() / 4) << divisor->width();
             EXPECT_TRUE(f.w("DBEdit18")->isVisible());
         }},
        {"A", 0, [](DetalhePagar& f) {
             EXPECT_FALSE(f.d().DBEdit2->isEnabled());
             EXPECT_FALSE(f.d().RG_Origem->isEnabled());
             EXPECT_EQ(f.d().PageControl1->tabText(f.aba("TS_NotaEntrada")), QStringLiteral("Compensação"));
         }},
        {"D", 0, [](DetalhePagar& f) {
             EXPECT_TRUE(f.d().DBEdit7->isEnabled());
             EXPECT_FALSE(f.d().PageControl1->isTabVisible(f.aba("TS_NotaEntrada")));
             const auto botoes = f.d().RG_Origem->findChildren<QRadioButton*>();
             ASSERT_EQ(botoes.size(), 7);
             EXPECT_FALSE(botoes[2]->isEnabled()); // "Adiantamento"
             EXPECT_FALSE(botoes[5]->isEnabled()); // "Conversão"
             EXPECT_FALSE(botoes[6]->isEnabled()); // "Folha Pagamento" while editing
         }},
        {"P", 0, [](DetalhePagar& f) {
             EXPECT_FALSE(f.d().PageControl1->isTabVisible(f.aba("TS_NotaEntrada")));
             EXPECT_TRUE(f.d().DBEdit20->isEnabled());
         }},
        {"C", 1, [](DetalhePagar& f) {
             EXPECT_TRUE(f.w("dbdtDocumento")->isVisible());
             const auto botoes = f.d().RG_Origem->findChildren<QRadioButton*>();
             ASSERT_EQ(botoes.size(), 8);
             EXPECT_EQ(botoes[5]->text(), QStringLiteral("Acadêmico"));
             EXPECT_FALSE(botoes[6]->isEnabled());
         }},
        {"L", 0, [](DetalhePagar& f) {
             EXPECT_FALSE(f.d().DBEdit7->isEnabled());
             EXPECT_FALSE(f.d().DBMemo1->isEnabled());
             EXPECT_TRUE(f.d().DBMemo2->isEnabled());
             EXPECT_FALSE(f.d().DBMemo2->isReadOnly());
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.origem);
        banco().execute(QStringLiteral("UPDATE tulva.config_tulva SET utiliza_academico = :a"), {{QStringLiteral("a"), c.academico}});
        banco().execute(QStringLiteral("UPDATE tulva_fin.titulo_pagar SET origem = :o WHERE sequencial_titulo_pagar = 15001"),
                        {{QStringLiteral("o"), QString::fromLatin1(c.origem)}});
        lista = std::make_unique<titles::TF_Titulo_Pagar>();
        altera(15001, [&] {
            c.confere(*this);
        });
    }
}

// The first control focused on showing: the origin group, else the local, else the company, else
// the species, as the title's states leave them open; each case adds its lock to the previous.
TEST_F(DetalhePagar, TheFirstFocusFallsFromOriginToLocalCompanyAndSpecies)
{
    struct Caso {
        const char* passo;
        const char* sql;
        const char* foco;
    };
    const Caso casos[] = {
        {"an open title", "SELECT 1", "RG_Origem"},
        {"an advance: no origin change",
         "UPDATE tulva_fin.titulo_pagar SET origem = 'A' WHERE sequencial_titulo_pagar = 15001", "DBEdit13"},
        {"the local locked: METODO_C, endorsed, due today",
         "UPDATE tulva.config_tulva SET calculo_faturamento = 'METODO_C', aprovacao_pagamento = 0;"
         " UPDATE tulva_fin.parametros SET altera_titulo_pagar = 1 WHERE codigo_empresa = 1;"
         " UPDATE tulva_fin.titulo_pagar SET situacao_aprovacao = 'V', data_vencimento_original = current_date"
         " WHERE sequencial_titulo_pagar = 15001",
         "DBEdit20"},
        {"the company locked by replication", "UPDATE tulva.config_tulva SET utiliza_replicacao_dados = 1", "DBEdit15"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.passo);
        for (const QString& comando : QString::fromLatin1(c.sql).split(u';')) banco().execute(comando);
        lista = std::make_unique<titles::TF_Titulo_Pagar>();
        altera(15001, [&] {
            QWidget* foco = d().focusWidget();
            QWidget* esperado = w(c.foco);
            ASSERT_TRUE(esperado);
            EXPECT_TRUE(foco && (foco == esperado || esperado->isAncestorOf(foco)))
                << (foco ? foco->objectName().toStdString() : std::string("nothing"));
        });
    }
}

// The show step gives the amounts VALOR's display format (VALOR_LIQUIDO's own, set on entering
// edit, and DESCONTO_DIARIO's none give way).
TEST_F(DetalhePagar, TheAmountsTakeTheValuesDisplayFormatOnShowing)
{
    altera(15001, [&] {
        const QString formato = t().field(QStringLiteral("VALOR")).displayFormat;
        ASSERT_FALSE(formato.isEmpty());
        for (const char* c : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO", "VALOR_PAGO", "VALOR_LIQUIDO", "DESCONTO",
                              "DESCONTO_DIARIO"})
            EXPECT_EQ(t().field(QString::fromLatin1(c)).displayFormat, formato) << c;
    });
}

// Changing an entry-note title to "Outras Despesas": No keeps the origin and the notes; Yes and
// leaving without saving keeps the notes; Yes and saving unlinks them in the save.
TEST_F(DetalhePagar, TheOriginChangeUnlinksTheEntryNotesOnlyWhenSaved)
{
    const auto notas = [&] {
        return sql(QStringLiteral("SELECT coalesce(sequencial_nota_entrada, 0) + (SELECT count(*) FROM tulva_mat.vencimentos_nota"
                                  " WHERE sequencial_titulo_pagar = 15011) FROM tulva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 15011"))
            .toDouble();
    };
    ASSERT_EQ(notas(), 1512.0);
    // Chosen as a user chooses it: the window itself leaves the group and "Outras Despesas" open
    // to a click on an entry note's title opened for change.
    const auto outrasDespesas = [&] {
        const auto botoes = d().RG_Origem->findChildren<QRadioButton*>();
        ASSERT_TRUE(d().RG_Origem->isEnabled());
        ASSERT_EQ(botoes[3]->text(), QStringLiteral("Outras Despesas"));
        ASSERT_TRUE(botoes[3]->isEnabled());
        ASSERT_FALSE(botoes[3]->testAttribute(Qt::WA_TransparentForMouseEvents));
        QTest::mouseClick(botoes[3], Qt::LeftButton);
    };
    // No.
    altera(15011, [&] {
        EXPECT_EQ(d().Q_NotaEntrada->recordCount(), 2);
        // The pictures of the tabs shown for an entry-note title.
        for (int i = 0; i < d().PageControl1->count(); ++i) {
            if (!d().PageControl1->isTabVisible(i)) continue;
            d().PageControl1->setCurrentIndex(i);
            test::SalvaRetrato(d(), QStringLiteral("titulo_pagar_detalhe_%1.png").arg(d().PageControl1->widget(i)->objectName().mid(3).toLower()));
        }
        d().PageControl1->setCurrentIndex(0);
        ui.answer(QMessageBox::No);
        outrasDespesas();
        EXPECT_EQ(ultima(), QStringLiteral("As notas relacionadas ao título serão excluidas!\nConfirma a exclusão?"));
        EXPECT_EQ(v("ORIGEM").toString(), QStringLiteral("M"));
        EXPECT_FALSE(d().DesvinculoPendente());
        EXPECT_EQ(d().Q_NotaEntrada->recordCount(), 2);
    });
    EXPECT_EQ(notas(), 1512.0);
    // Yes, then closed without saving.
    altera(15011, [&] {
        ui.answer(QMessageBox::Yes);
        outrasDespesas();
        EXPECT_TRUE(d().DesvinculoPendente());
        EXPECT_EQ(v("ORIGEM").toString(), QStringLiteral("D"));
        ui.answer(QMessageBox::No);
        d().close();
        EXPECT_FALSE(d().isVisible());
        EXPECT_FALSE(d().DesvinculoPendente());
    });
    EXPECT_EQ(notas(), 1512.0);
    EXPECT_EQ(sql(QStringLiteral("SELECT origem FROM tulva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 15011")).toString(),
              QStringLiteral("M"));
    // Yes, then saved.
    altera(15011, [&] {
        ui.answer(QMessageBox::Yes);
        outrasDespesas();
        d().B_Grava->click();
        EXPECT_FALSE(d().isVisible()) << ultima().toStdString();
    });
    EXPECT_EQ(notas(), 0.0);
    EXPECT_EQ(sql(QStringLiteral("SELECT origem FROM tulva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 15011")).toString(),
              QStringLiteral("D"));
}

// The "Nota Entrada" tab by each link of a title: its own note and a due-date row's note (15011:
// the category, the orders the note delivered, the advance title's payment of the other note's
// row), an advance title's due-date row (15016), and a title a cattle settlement pays (15017:
// the settlement's note only, with its advance and purchase order; its own note and the due-date
// row that names it not listed).
TEST_F(DetalhePagar, TheNotesTabListsEachLinkWithItsPaidAndAdvanceValuesAndOrders)
{
    const QString ordemGado = sql(QStringLiteral("SELECT '1501 - ' || to_char(current_date - 10, 'DD/MM/YYYY')")).toString();
    struct Caso {
        double titulo;
        QStringList linhas; // note | category | paid | advance | orders
    };
    const Caso casos[] = {
        {15011, {QStringLiteral("1511|1501 - COMPRA DE INSUMOS|1100|0|88/2025; 7/2026; 12/2026"), QStringLiteral("1512||0|150|")}},
        {15016, {QStringLiteral("1512||150|150|")}},
        {15017, {QStringLiteral("1513||900|250|") + ordemGado}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.titulo);
        altera(c.titulo, [&] {
            platform::Query& n = *d().Q_NotaEntrada;
            QStringList linhas;
            for (n.first(); !n.eof(); n.next()) {
                const auto f = [&](const char* campo) -> platform::Field& { return n.field(QString::fromLatin1(campo)); };
                linhas << QStringList{f("NOTA_ENTRADA").asString(), f("CATEGORIA").asString(),
                                      QString::number(f("VALOR_PAGO").asFloat()), QString::number(f("VALOR_ADIANTAMENTO").asFloat()),
                                      f("ORDEM_COMPRA").asString()}
                              .join(u'|');
                for (const char* valor : {"VALOR_TOTAL", "VALOR_PAGO", "VALOR_ADIANTAMENTO"})
                    EXPECT_EQ(f(valor).displayFormat, QStringLiteral(",0.00")) << valor;
            }
            EXPECT_EQ(linhas, c.linhas);
            EXPECT_TRUE(d().PageControl1->isTabVisible(aba("TS_NotaEntrada")));
        });
    }
    // The tab's columns, in their order.
    altera(15011, [&] {
        QStringList titulos;
        for (const platform::GridColumn& g : w<platform::DBGrid>("grdNotaEntrada")->columns()) titulos << g.title;
        EXPECT_EQ(titulos, (QStringList{QStringLiteral("Nota Entrada"), QStringLiteral("Espécie"), QStringLiteral("Série"),
                                        QStringLiteral("Data Entrada"), QStringLiteral("Data Emissão"), QStringLiteral("Categoria"),
                                        QStringLiteral("Valor Total"), QStringLiteral("Valor Pago"),
                                        QStringLiteral("Valor Adiantamento"), QStringLiteral("Ordem Compra")}));
    });
}

// "Histórico Cancelamento PagFor" shows only for a title with a cancelled electronic payment,
// "Títulos de Adiantamento" only for one an advance title paid; each by its own rows.
TEST_F(DetalhePagar, TheCancelledPaymentsAndAdvanceTabsShowOnlyWithTheirRows)
{
    // conversao: 0 none, 1 the title a conversion's origin, 2 its destination (another title the origin).
    struct Caso {
        bool cancelamento, adiantamento;
        int conversao = 0;
    };
    for (const Caso c : {Caso{false, false}, Caso{true, false}, Caso{false, true}, Caso{true, true}, Caso{false, false, 1},
                         Caso{false, false, 2}}) {
        SCOPED_TRACE(QStringLiteral("cancelamento %1 adiantamento %2 conversao %3")
                         .arg(c.cancelamento)
                         .arg(c.adiantamento)
                         .arg(c.conversao)
                         .toStdString());
        banco().execute(QStringLiteral("DELETE FROM tulva_fin.historico_cancelamento_pagfor"));
        banco().execute(QStringLiteral("DELETE FROM tulva_fin.pagamento_tit_com_adiantamento"));
        banco().execute(QStringLiteral("DELETE FROM tulva_fin.item_conversao_pagar"));
        if (c.conversao == 1)
            banco().execute(QStringLiteral("INSERT INTO tulva_fin.item_conversao_pagar (sequencial_titulo_pagar_origem,"
                                           " sequencial_titulo_pagar) VALUES (15001, 15016)"));
        if (c.conversao == 2)
            banco().execute(QStringLiteral("INSERT INTO tulva_fin.item_conversao_pagar (sequencial_titulo_pagar_origem,"
                                           " sequencial_titulo_pagar) VALUES (15016, 15001)"));
        if (c.cancelamento)
            banco().execute(QStringLiteral("INSERT INTO tulva_fin.historico_cancelamento_pagfor (sequencial_titulo_pagar,"
                                           " sequencial_pagamento, usuario_cancelamento, data_cancelamento)"
                                           " VALUES (15001, 1510, 'CANCELADOR', current_date - 1)"));
        if (c.adiantamento)
            banco().execute(QStringLiteral("INSERT INTO tulva_fin.pagamento_tit_com_adiantamento (sequencial_titulo_pagar,"
                                           " sequencial_titulo_adiantamento, valor_pago, data_baixa) VALUES (15001, 15016, 150, current_date - 1)"));
        altera(15001, [&] {
            EXPECT_EQ(d().PageControl1->isTabVisible(aba("TS_CancelamentoPagFor")), c.cancelamento);
            EXPECT_EQ(d().PageControl1->isTabVisible(aba("TS_Adiantamentos")), c.adiantamento);
            EXPECT_EQ(d().PageControl1->isTabVisible(aba("TS_Conversao")), c.conversao != 0);
        });
    }
    banco().execute(QStringLiteral("DELETE FROM tulva_fin.item_conversao_pagar"));
}

// The orders of a note cut to the column's 250 characters.
TEST_F(DetalhePagar, TheNotesOrdersAreCutToTheirColumn)
{
    banco().execute(QStringLiteral("INSERT INTO tulva_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra)"
                                   " SELECT 2024, 100000 + g FROM generate_series(1, 40) g"));
    banco().execute(QStringLiteral("INSERT INTO tulva_mat.ordem_compra_entregue (sequencial_nota_entrada, ano_ordem_compra, numero_ordem_compra)"
                                   " SELECT 1511, 2024, 100000 + g FROM generate_series(1, 40) g"));
    const QString todas = sql(QStringLiteral("SELECT tulva_mat_pkg_ordem_compra_entregue.concatena_ordem_compra(1511)")).toString();
    ASSERT_GT(todas.size(), 250);
    EXPECT_TRUE(todas.startsWith(QStringLiteral("100001/2024; 100002/2024; "))) << todas.left(40).toStdString();
    EXPECT_TRUE(todas.endsWith(QStringLiteral("100040/2024; 88/2025; 7/2026; 12/2026")));
    altera(15011, [&] {
        d().Q_NotaEntrada->first();
        EXPECT_EQ(d().Q_NotaEntrada->field(QStringLiteral("ORDEM_COMPRA")).asString(), todas.left(250));
    });
}

// The header's exits: the species the user may use, the supplier's situation, entity and block,
// the company the user may work for, the number's characters.
TEST_F(DetalhePagar, TheHeaderExitsCheckSpeciesSupplierAndCompany)
{
    altera(15001, [&] {
        EXPECT_THROW(digita(d().DBEdit15, QStringLiteral("REC")), platform::Abort); // exists, but not the user's
        EXPECT_EQ(ultima(), QStringLiteral("Espécie de título não permitida para o usuário! Por favor, verifique!"));
        EXPECT_TRUE(v("CODIGO_ESPECIE").isNull() || v("CODIGO_ESPECIE").toString().isEmpty());
        digita(d().DBEdit15, QStringLiteral("TIT"));
        EXPECT_EQ(v("DESCRICAO_ESPECIE_TITULO").toString(), QStringLiteral("TITULO"));
        EXPECT_EQ(v("SEQUENCIAL_ESPECIE_TITULO").toInt(), 152);

        const int antes = ui.messages().size();
        digita(d().DBEdit2, QStringLiteral("1502")); // SITUACAO "I": only the name cleared
        EXPECT_TRUE(v("RAZAO_SOCIAL_FORNECEDOR").toString().isEmpty());
        EXPECT_EQ(ui.messages().size(), antes);
        EXPECT_THROW(digita(d().DBEdit2, QStringLiteral("1503")), platform::Abort); // an inactive entity
        EXPECT_EQ(ultima(), QStringLiteral("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
        EXPECT_THROW(digita(d().DBEdit2, QStringLiteral("1506")), platform::Abort); // blocked
        EXPECT_EQ(ui.messages().back().caption, QStringLiteral("Fornecedor bloqueado"));
        EXPECT_EQ(ultima(), QStringLiteral("Não é possível realizar esta operação com um fornecedor bloqueado"));
        digita(d().DBEdit2, QStringLiteral("1505"));
        EXPECT_EQ(v("RAZAO_SOCIAL_FORNECEDOR").toString(), QStringLiteral("TRANSPORTES D'AVILA LTDA"));

        try {
            digita(d().DBEdit13, QStringLiteral("17")); // not the user's company
            ADD_FAILURE() << "company 17 accepted";
        } catch (const platform::Error& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Empresa não permitida!"));
        }
        ui.answer(QMessageBox::No);
    });
    EXPECT_EQ(linha(15001).contains(QStringLiteral("1505")), false);
}

// F3 in a code field opens its lookup (the species' here; cancelled, nothing changes); the
// cost-split table's description follows the typed table.
TEST_F(DetalhePagar, F3RunsTheFieldsLookupAndTheCostTableShowsItsDescription)
{
    altera(15001, [&] {
        const int antes = ui.modalRuns();
        ui.onModal([](QDialog&) { return int(QDialog::Rejected); });
        d().DBEdit15->setFocus();
        QTest::keyClick(d().DBEdit15, Qt::Key_F3);
        EXPECT_EQ(ui.modalRuns(), antes + 1);
        EXPECT_EQ(v("CODIGO_ESPECIE").toString(), QStringLiteral("DUP"));
        d().Edit2->setText(QStringLiteral("1501"));
        emit d().Edit2->editingFinished();
        EXPECT_EQ(d().lblTabela->text(), QStringLiteral("RATEIO ADMINISTRATIVO"));
        d().Edit2->setText(QStringLiteral("99"));
        emit d().Edit2->editingFinished();
        EXPECT_TRUE(d().lblTabela->text().isEmpty());
    });
}

// Closing with changes: Cancel keeps the window, No leaves the title as stored, Yes saves it.
TEST_F(DetalhePagar, TheCloseQuestionsThreeAnswers)
{
    const auto valor = [&] {
        return sql(QStringLiteral("SELECT valor FROM tulva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 15001")).toDouble();
    };
    altera(15001, [&] {
        set("VALOR", 1234);
        ui.answer(QMessageBox::Cancel);
        d().close();
        EXPECT_TRUE(d().isVisible());
        EXPECT_EQ(ultima(), QStringLiteral("Dados alterados. Deseja gravar o registro?"));
        ui.answer(QMessageBox::No);
        d().close();
        EXPECT_FALSE(d().isVisible());
    });
    EXPECT_EQ(valor(), 1000.0);
    altera(15001, [&] {
        set("VALOR", 1234);
        ui.answer(QMessageBox::Yes);
        d().close();
        EXPECT_FALSE(d().isVisible());
    });
    EXPECT_EQ(valor(), 1234.0);
}

// Clicking "M" on a new title: the user's collection place of the title's company becomes its
// local company, and the local is locked; without such a place the local stays open and empty.
TEST_F(DetalhePagar, ClickingManualOriginFillsTheUsersCollectionPlace)
{
    const QString local = sql(QStringLiteral("SELECT razao_social FROM tulva_fis.empresa WHERE codigo_empresa = 17")).toString();
    ASSERT_FALSE(local.isEmpty());
    for (const bool comLocal : {false, true}) {
        SCOPED_TRACE(comLocal);
        if (comLocal)
            banco().execute(QStringLiteral("INSERT INTO tulva_fin.parametro_local_cobranca (codigo_empresa, usuario, codigo_empresa_local) "
                                           "VALUES (1, upper(tulva.usuario_banco()), 17)"));
        novo([&] {
            set("ORIGEM", QStringLiteral("D"));
            set("CODIGO_EMPRESA", 1);
            set("CODIGO_EMPRESA_LOCAL", QVariant());
            const auto botoes = d().RG_Origem->findChildren<QRadioButton*>();
            ASSERT_GE(botoes.size(), 7);
            ASSERT_TRUE(botoes[0]->isEnabled());
            botoes[0]->click();
            EXPECT_EQ(v("ORIGEM").toString(), QStringLiteral("M"));
            if (comLocal) {
                EXPECT_EQ(v("CODIGO_EMPRESA_LOCAL").toInt(), 17);
                EXPECT_EQ(v("RAZAO_SOCIAL_LOCAL").toString(), local);
                EXPECT_FALSE(d().DBEdit13->isEnabled());
                EXPECT_FALSE(d().B_Local->isEnabled());
            } else {
                EXPECT_TRUE(v("CODIGO_EMPRESA_LOCAL").isNull());
                EXPECT_TRUE(d().DBEdit13->isEnabled());
                EXPECT_TRUE(d().B_Local->isEnabled());
            }
            ui.answer(QMessageBox::No);
        });
    }
}

// Clicking an origin on a new title: a note's, a contract's and an advance's lock the company
// (grey), the others open it (white); the supplier coloured by its own state.
TEST_F(DetalhePagar, ClickingAnOriginOnANewTitleLocksOrOpensTheCompany)
{
    struct Caso {
        int indice;
        bool empresaAberta;
    };
    const QColor branco(Qt::white);
    for (const Caso c : {Caso{0, false}, Caso{1, false}, Caso{2, false}, Caso{3, true}, Caso{4, true}}) {
        SCOPED_TRACE(c.indice);
        novo([&] {
            set("ORIGEM", QStringLiteral("D"));
            set("CODIGO_EMPRESA", 1);
            const auto botoes = d().RG_Origem->findChildren<QRadioButton*>();
            ASSERT_GE(botoes.size(), 7);
            // "Adiantamento" is never offered; its rule still holds when the group lands on it.
            if (c.indice == 2) botoes[2]->setEnabled(true);
            ASSERT_TRUE(botoes[c.indice]->isEnabled());
            botoes[c.indice]->click();
            EXPECT_EQ(d().RG_Origem->itemIndex(), c.indice);
            EXPECT_EQ(d().DBEdit20->isEnabled(), c.empresaAberta);
            EXPECT_EQ(d().b_Empresa->isEnabled(), c.empresaAberta);
            EXPECT_EQ(d().DBEdit20->palette().color(QPalette::Base) == branco, c.empresaAberta);
            EXPECT_EQ(d().DBEdit2->palette().color(QPalette::Base) == branco, d().DBEdit2->isEnabled());
            ui.answer(QMessageBox::No);
        });
    }
}

// "G&erar Parcelas" on a new title: enabled by the control states; without a value refused with
// the focus on the currency, and while the instalment dialog is not there it says so; neither
// saves anything.
TEST_F(DetalhePagar, GerarParcelasRefusesATitleWithoutValueAndSavesNothingWithoutItsDialog)
{
    ASSERT_FALSE(titles::Fabricas().gerarParcelas);
    const double antes = sql(QStringLiteral("SELECT count(*) FROM tulva_fin.titulo_pagar")).toDouble();
    novo([&] {
        EXPECT_TRUE(d().B_GerarParcelas->isEnabled());
        set("ORIGEM", QStringLiteral("D"));
        set("CODIGO_EMPRESA", 1);
        set("CODIGO_EMPRESA_LOCAL", 15);
        digita(d().DBEdit15, QStringLiteral("DUP"));
        digita(d().DBEdit2, QStringLiteral("1501"));
        digita(d().DBEdit1, QStringLiteral("PARC-1"));
        set("VALOR", QVariant()); // the value emptied
        d().B_GerarParcelas->click();
        EXPECT_EQ(ultima(), QStringLiteral("Valor deve ser digitado !"));
        EXPECT_EQ(d().focusWidget(), d().DBEdit4);
        EXPECT_EQ(t().state(), platform::DatasetState::Insert);
        set("VALOR", 90);
        d().B_GerarParcelas->click();
        EXPECT_EQ(ultima(), QStringLiteral("Ainda não disponível"));
        EXPECT_EQ(t().state(), platform::DatasetState::Insert);
        EXPECT_EQ(d().gerou_parcela, 0);
        ui.answer(QMessageBox::No);
    });
    EXPECT_EQ(sql(QStringLiteral("SELECT count(*) FROM tulva_fin.titulo_pagar")).toDouble(), antes);
}

// Closing after instalments were made starts the list over: CHAVE 0, every company, only
// "Abertos", both combos at their first item, no search text, searched again. A view (the opener's
// AtivaOuDesativa off) leaves the list as the user had it.
TEST_F(DetalhePagar, ClosingAfterInstalmentsStartsTheListOver)
{
    const auto filtrosDoUsuario = [&] {
        lista->CB_Abertos->setChecked(false);
        lista->CB_Liquidados->setChecked(true);
        lista->CB_Vencidos->setChecked(true);
        lista->ComboBox1->setCurrentIndex(1);
        lista->Word_Search->setText(QStringLiteral("XYZ"));
    };
    filtrosDoUsuario();
    altera(15001, [&] {
        ASSERT_TRUE(d().AtivaOuDesativa);
        d().gerou_parcela = 1;
        d().close();
        EXPECT_FALSE(d().isVisible());
    });
    EXPECT_TRUE(lista->CB_Abertos->isChecked());
    EXPECT_FALSE(lista->CB_Liquidados->isChecked());
    EXPECT_FALSE(lista->CB_Vencidos->isChecked());
    EXPECT_EQ(lista->ComboBox1->currentIndex(), 0);
    EXPECT_EQ(lista->ComboBox2->currentIndex(), 0);
    EXPECT_TRUE(lista->Word_Search->text().isEmpty());
    EXPECT_EQ(lista->Combo_Empresa->keyValue().toDouble(), 0);
    ASSERT_TRUE(t().active());
    // Searched again: the open titles of every company the user may see, title 15001 among them.
    EXPECT_GT(t().recordCount(), 1);
    EXPECT_TRUE(t().locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), 15001));

    // Without instalments the list keeps the user's filters.
    filtrosDoUsuario();
    altera(15001, [&] { d().close(); });
    EXPECT_FALSE(lista->CB_Abertos->isChecked());
    EXPECT_EQ(lista->Word_Search->text(), QStringLiteral("XYZ"));
}

// In return mode the close saves inside the caller's unit and then checks the minimum term of the
// local company (20 days: 15 are refused) unless the cost split's commitment sets its own (5).
TEST_F(DetalhePagar, TheMinimumTermIsCheckedOnClosingWithUnsavedChanges)
{
    lista->utiliza_devolucao = 1;
    lista->v_EmpresaDevolucao = 1;
    lista->v_ClienteDevolucao = 1501;
    lista->v_ValorDevolucao = 250;
    altera(15001, [&] {
        EXPECT_FALSE(d().B_Novo->isEnabled());
        EXPECT_EQ(v("VALOR").toDouble(), 250.0);
        EXPECT_EQ(v("CODIGO_FORNECEDOR").toInt(), 1501);
        ui.answer(QMessageBox::Yes);
        d().close();
        EXPECT_TRUE(d().isVisible());
        EXPECT_EQ(ultima(), QStringLiteral("O prazo de vencimento deve ser maior que 20 dias!"));
        EXPECT_EQ(d().PageControl1->currentIndex(), 0);
        set("DATA_VENCIMENTO", v("DATA_EMISSAO").toDate().addDays(25));
        ui.answer(QMessageBox::Yes);
        d().close();
        EXPECT_FALSE(d().isVisible()) << ultima().toStdString();
    });
    EXPECT_EQ(sql(QStringLiteral("SELECT valor FROM tulva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 15001")).toDouble(), 250.0);

    // A commitment's own minimum replaces the company's.
    banco().execute(QStringLiteral("INSERT INTO tulva_fin.custo_titulo_pagar (sequencial_titulo_pagar, codigo_empenho, valor)"
                                   " VALUES (15002, 1501, 500)"));
    lista->v_ValorDevolucao = 260;
    altera(15002, [&] {
        set("DATA_EMISSAO", QDate::currentDate());
        set("DATA_VENCIMENTO", QDate::currentDate().addDays(10));
        ui.answer(QMessageBox::Yes);
        d().close();
        EXPECT_FALSE(d().isVisible()) << ultima().toStdString();
    });

    // Outside return mode the close question's save leaves nothing unsaved, so the same short
    // term of the local company is not asked on the way out.
    lista->utiliza_devolucao = 0;
    altera(15001, [&] {
        set("DATA_EMISSAO", QDate::currentDate());
        set("DATA_VENCIMENTO", QDate::currentDate().addDays(5));
        ui.answer(QMessageBox::Yes);
        d().close();
        EXPECT_FALSE(d().isVisible()) << ultima().toStdString();
        EXPECT_EQ(ultima(), QStringLiteral("Dados alterados. Deseja gravar o registro?"));
    });
    EXPECT_EQ(sql(QStringLiteral("SELECT data_vencimento FROM tulva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 15001")).toDate(),
              QDate::currentDate().addDays(5));
}

// The favoured party through its tab: the lookup lists the payees of the supplier's accounts and
// its choice is checked as if typed; a code that is no payee is refused (warning, focus back);
// without a supplier the lookup refuses; a title with a modality row locks both controls.
TEST_F(DetalhePagar, TheFavouredPartysLookupAndExit)
{
    banco().execute(QStringLiteral("UPDATE tulva.config_tulva SET mascara_cnpj = '99.999.999/9999-99', mascara_cpf = '999.999.999-99'"));
    banco().execute(QStringLiteral("UPDATE tulva_fin.conta_corrente_entidade SET tipo_pessoa_favorecido = 'J' WHERE id_conta_corrente_entidade = 1501"));
    altera(15001, [&] {
        d().PageControl1->setCurrentWidget(w("TS_Favorecido"));
        auto* edit = w<platform::DBEdit>("edtFavorecido");
        ASSERT_TRUE(edit->isEnabled());
        QStringList listados;
        ui.onModal([&](QDialog& dlg) {
            auto& pesquisa = static_cast<frame::TF_PesquisaGlobal5&>(dlg);
            for (pesquisa.Query->first(); !pesquisa.Query->eof(); pesquisa.Query->next())
                listados << pesquisa.Query->field(QStringLiteral("Razão Social")).asString();
            pesquisa.Query->locate(QStringLiteral("Código"), 1504);
            return int(QDialog::Accepted);
        });
        w<QPushButton>("btnFavorecido")->click();
        EXPECT_EQ(listados, QStringList({"FACTORING SUL LTDA"}));
        EXPECT_EQ(v("CODIGO_FAVORECIDO").toInt(), 1504);
        EXPECT_EQ(v("RAZAO_FAVORECIDO").toString(), QStringLiteral("FACTORING SUL LTDA"));
        EXPECT_EQ(v("BANCO_FAV").toString(), QStringLiteral("237-BRADESCO"));
        EXPECT_EQ(w<QLabel>("lblCgcFavorecido")->text(), QStringLiteral("CNPJ"));
        EXPECT_EQ(t().field(QStringLiteral("CGC_FAVORECIDO")).editMask, QStringLiteral("99.999.999/9999-99"));

        const int antes = ui.messages().size();
        EXPECT_THROW(digita(edit, QStringLiteral("1505")), platform::Abort);
        ASSERT_EQ(ui.messages().size(), antes + 1);
        EXPECT_EQ(ultima(), QStringLiteral("Favorecido inválido, ou não ativo no Sistema!"));
        EXPECT_EQ(ui.messages().back().icon, QMessageBox::Warning);
        EXPECT_EQ(d().focusWidget(), edit);
        EXPECT_TRUE(v("RAZAO_FAVORECIDO").isNull());
        EXPECT_TRUE(v("BANCO_FAV").isNull());

        set("CODIGO_FORNECEDOR", QVariant());
        const int modais = ui.modalRuns();
        w<QPushButton>("btnFavorecido")->click();
        EXPECT_EQ(ultima(), QStringLiteral("Informe o Fornecedor!"));
        EXPECT_EQ(ui.messages().back().icon, QMessageBox::Critical);
        EXPECT_EQ(ui.modalRuns(), modais) << "no lookup without a supplier";
        ui.answer(QMessageBox::No);
    });
    EXPECT_TRUE(sql(QStringLiteral("SELECT codigo_favorecido FROM tulva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 15001")).isNull());

    banco().execute(QStringLiteral("INSERT INTO tulva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar,"
                                   " valor, codigo_banco_modalidade, modalidade_pagamento, descricao_modalidade)"
                                   " VALUES (15011, 15001, 1000, 341, '01', 'CREDITO EM CONTA')"));
    altera(15001, [&] {
        d().PageControl1->setCurrentWidget(w("TS_Favorecido"));
        EXPECT_FALSE(w("edtFavorecido")->isEnabled());
        EXPECT_FALSE(w("btnFavorecido")->isEnabled());
    });
}

// The favoured party stays locked with the rest of a payroll title, a closed entry note's title
// and an entry-note tax's title; an ordinary title without modality rows opens it.
TEST_F(DetalhePagar, TheFavouredPartyStaysLockedWithPayrollAndEntryNoteTitles)
{
    struct Caso {
        const char* nome;
        const char* origem;
        bool notaFechada;
        QVariant tributacao;
        bool aberto;
    };
    const Caso casos[] = {{"ordinary", "D", false, QVariant(), true},
                          {"payroll", "L", false, QVariant(), false},
                          {"closed note", "M", true, QVariant(), false},
                          {"note's tax", "M", false, 1, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        banco().execute(QStringLiteral("UPDATE tulva_fin.titulo_pagar SET origem = :o, sequencial_tributacao_entrada = :t"
                                       " WHERE sequencial_titulo_pagar = 15001"),
                        {{QStringLiteral("o"), QString::fromLatin1(c.origem)}, {QStringLiteral("t"), c.tributacao}});
        lista = std::make_unique<titles::TF_Titulo_Pagar>();
        d().v_nota_entrada_fechado = c.notaFechada;
        altera(15001, [&] {
            EXPECT_FALSE(d().SomenteLeitura());
            EXPECT_EQ(w("edtFavorecido")->isEnabled(), c.aberto);
            EXPECT_EQ(w("btnFavorecido")->isEnabled(), c.aberto);
            // Entering the tab prepares it again: the lock holds.
            d().PageControl1->setCurrentWidget(w("TS_Favorecido"));
            EXPECT_EQ(w("edtFavorecido")->isEnabled(), c.aberto);
            EXPECT_EQ(w("btnFavorecido")->isEnabled(), c.aberto);
        });
    }
}

// A title of a contract (origin T): the lookup lists the supplier's contracts and writes the
// chosen one; typing another supplier's contract is refused with the focus back on it.
TEST_F(DetalhePagar, TheContractLookupAndCheckOfAContractTitle)
{
    banco().execute(QStringLiteral("UPDATE tulva_fin.tipo_contrato SET codigo_fornecedor_tit = 1505 WHERE id_tipo_contrato = 151"));
    banco().execute(QStringLiteral("UPDATE tulva_fin.titulo_pagar SET origem = 'T' WHERE sequencial_titulo_pagar = 15001"));
    lista = std::make_unique<titles::TF_Titulo_Pagar>();
    altera(15001, [&] {
        auto* edit = w<platform::DBEdit>("DBEdit18");
        ASSERT_TRUE(edit->isVisible());
        QVariantList listados;
        ui.onModal([&](QDialog& dlg) {
            auto& pesquisa = static_cast<frame::TF_PesquisaGlobal5&>(dlg);
            for (pesquisa.Query->first(); !pesquisa.Query->eof(); pesquisa.Query->next())
                listados << pesquisa.Query->field(QStringLiteral("Contrato")).value().toInt();
            pesquisa.Query->locate(QStringLiteral("Contrato"), 1502);
            return int(QDialog::Accepted);
        });
        // Leaving the origin moves on to the contract.
        d().RG_Origem->setFocus();
        d().RG_Origem->runExit();
        EXPECT_EQ(d().focusWidget(), edit);
        w<QPushButton>("B_Contrato")->click();
        EXPECT_EQ(listados, QVariantList({1501, 1502}));
        EXPECT_EQ(v("ID_CONTRATO").toInt(), 1502);
        digita(edit, QStringLiteral("1501"));
        EXPECT_EQ(v("ID_CONTRATO").toInt(), 1501);
        EXPECT_THROW(digita(edit, QStringLiteral("1503")), platform::Abort);
        EXPECT_EQ(ultima(), QStringLiteral("Este contrato não pertence a este fornecedor !"));
        EXPECT_EQ(ui.messages().back().icon, QMessageBox::Warning);
        EXPECT_EQ(d().focusWidget(), edit);
        ui.answer(QMessageBox::No);
    });
}

// An academic title (origin C): the enrolment lookup lists the company's enrolments and writes
// the chosen number to the document.
TEST_F(DetalhePagar, TheEnrolmentLookupWritesTheDocument)
{
    for (const char* s : {
             "UPDATE tulva.config_tulva SET utiliza_academico = 1",
             "UPDATE tulva_fin.titulo_pagar SET origem = 'C' WHERE sequencial_titulo_pagar = 15001",
             "INSERT INTO tulva_acad.curso (id_curso, codigo_empresa, descricao) VALUES (151, 1, 'TECNICO'), (152, 17, 'OUTRO')",
             "INSERT INTO tulva_acad.serie (id_serie, id_curso) VALUES (1511, 151), (1521, 152)",
             "INSERT INTO tulva_acad.pessoa (id_pessoa, nome) VALUES (1, 'MARIA'), (2, 'ANA'), (3, 'JOSE')",
             "INSERT INTO tulva_acad.matricula (id_matricula, id_serie, ano, id_pessoa_matriculada, situacao) VALUES "
             "(901, 1511, 2026, 1, 'ATIVA'), (902, 1511, 2025, 2, 'ATIVA'), (904, 1521, 2026, 3, 'ATIVA')"})
        banco().execute(QString::fromLatin1(s));
    lista = std::make_unique<titles::TF_Titulo_Pagar>();
    altera(15001, [&] {
        ASSERT_TRUE(w("b_Matricula")->isVisible());
        QVariantList listados;
        ui.onModal([&](QDialog& dlg) {
            auto& pesquisa = static_cast<frame::TF_PesquisaGlobal5&>(dlg);
            for (pesquisa.Query->first(); !pesquisa.Query->eof(); pesquisa.Query->next())
                listados << pesquisa.Query->field(QStringLiteral("Matricula")).value().toInt();
            pesquisa.Query->locate(QStringLiteral("Matricula"), 902);
            return int(QDialog::Accepted);
        });
        w<QPushButton>("b_Matricula")->click();
        EXPECT_EQ(listados, QVariantList({902, 901}));
        EXPECT_EQ(v("DOCUMENTO"), QVariant(QStringLiteral("902")));
        ui.answer(QMessageBox::No);
    });
}

// The charge exits through the window: a daily-interest percentage clears the interest value,
// the discount opens or closes its date and type, and the net amount follows each exit.
TEST_F(DetalhePagar, TheChargeExitsExcludeEachOtherInTheWindow)
{
    altera(15001, [&] {
        set("VALOR_JUROS", 5);
        digita(w<platform::DBEdit>("dbMoraPerc"), QStringLiteral("1"));
        EXPECT_DOUBLE_EQ(v("MORA_DIARIA").toDouble(), 10.0);
        EXPECT_DOUBLE_EQ(v("VALOR_JUROS").toDouble(), 0.0);
        digita(w<platform::DBEdit>("DBEdit12"), QStringLiteral("7"));
        EXPECT_DOUBLE_EQ(v("MORA_DIARIA").toDouble(), 0.0);
        EXPECT_DOUBLE_EQ(v("JUROS_MORA").toDouble(), 0.0);

        digita(w<platform::DBEdit>("AdrockDBCalcEdit4"), QStringLiteral("0"));
        EXPECT_FALSE(d().DBDateEdit4->isEnabled());
        EXPECT_FALSE(w("DBComboBox1")->isEnabled());
        EXPECT_EQ(d().focusWidget(), w("DBEdit16"));
        set("DESCONTO_DIARIO", 2);
        digita(w<platform::DBEdit>("AdrockDBCalcEdit4"), QStringLiteral("50"));
        EXPECT_TRUE(d().DBDateEdit4->isEnabled());
        EXPECT_TRUE(w("DBComboBox1")->isEnabled());
        EXPECT_EQ(d().focusWidget(), w("DBComboBox1"));
        EXPECT_DOUBLE_EQ(v("DESCONTO_DIARIO").toDouble(), 0.0);
        EXPECT_DOUBLE_EQ(v("VALOR_LIQUIDO").toDouble(), detail::Valor_Liquido_Hoje(t()));
        EXPECT_DOUBLE_EQ(v("VALOR_LIQUIDO").toDouble(), 1007.0) << "1000 and the interest 7; no discount date, no discount";
        ui.answer(QMessageBox::No);
    });
}

// The currency exit shows and hides the exchange closing and the day's quotation; a national
// currency empties the closing; no code warns without stopping the exit.
TEST_F(DetalhePagar, TheCurrencyExitSetsItsPanels)
{
    altera(15001, [&] {
        EXPECT_FALSE(d().pnlFechamentoCambio->isVisible()) << "in reais";
        EXPECT_FALSE(w("DBEdit_CotacaoCabecalho")->isVisible());
        digita(d().DBEdit4, QStringLiteral("2"));
        EXPECT_EQ(v("DESCRICAO_INDICE").toString(), QStringLiteral("DOLAR"));
        EXPECT_TRUE(d().pnlFechamentoCambio->isVisible()) << "in dollars";
        EXPECT_TRUE(w("DBEdit_CotacaoCabecalho")->isVisible());
        EXPECT_TRUE(v("COTACAO_DIA").toString().startsWith(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" - ")));
        set("DATA_FECHAMENTO_CAMBIO", QDateTime(QDate::currentDate(), QTime()));
        set("VALOR_FECHAMENTO_CAMBIO", 480);
        digita(d().DBEdit4, QStringLiteral("1"));
        EXPECT_FALSE(d().pnlFechamentoCambio->isVisible());
        EXPECT_FALSE(w("DBEdit_CotacaoCabecalho")->isVisible());
        EXPECT_TRUE(v("DATA_FECHAMENTO_CAMBIO").isNull());
        EXPECT_DOUBLE_EQ(v("VALOR_FECHAMENTO_CAMBIO").toDouble(), 0.0);
        const int antes = ui.messages().size();
        set("CODIGO_INDICE", QVariant()); // emptied, then left
        EXPECT_NO_THROW(d().DBEdit4->runExit());
        ASSERT_EQ(ui.messages().size(), antes + 1);
        EXPECT_EQ(ultima(), QStringLiteral("Moeda Inválida"));
        EXPECT_EQ(ui.messages().back().icon, QMessageBox::Warning);
        EXPECT_EQ(d().focusWidget(), d().DBEdit4);
        ui.answer(QMessageBox::No);
    });
}

// Viewing titles writes nothing: a national one whose closing columns are filled (the show step
// would empty them on a change) and one in dollars; neither asks anything on closing.
TEST_F(DetalhePagar, AViewedTitleWritesNothing)
{
    banco().execute(QStringLiteral("UPDATE tulva_fin.titulo_pagar SET data_fechamento_cambio = current_date, "
                                   "valor_fechamento_cambio = 10 WHERE sequencial_titulo_pagar IN (15005, 15007)"));
    banco().execute(QStringLiteral("UPDATE tulva_fin.titulo_pagar SET situacao_aprovacao = 'A' WHERE sequencial_titulo_pagar = 15005"));
    banco().execute(QStringLiteral("INSERT INTO tulva_fin.titulo_pagar_aprovacao (id_titulo_pagar_aprovacao, sequencial_titulo_pagar,"
                                   " tipo, usuario, data) VALUES (15051, 15005, 'A', 'APROVADOR', current_date)"));
    for (double chave : {15007.0, 15005.0}) {
        SCOPED_TRACE(chave);
        const QString antes = linha(chave);
        const int mensagens = ui.messages().size();
        altera(chave, [&] {
            EXPECT_TRUE(d().SomenteLeitura());
            EXPECT_EQ(t().state(), platform::DatasetState::Browse);
            EXPECT_EQ(d().pnlFechamentoCambio->isVisible(), chave == 15005.0);
        });
        EXPECT_EQ(ui.messages().size(), mensagens) << ultima().toStdString();
        EXPECT_EQ(linha(chave), antes);
    }
}

// The entry-note detail's payables windows, driven as that detail drives them: a prepared title
// inserted, completed and saved; changed and saved; changed and given up (nao_gravou); a title the
// user's filters hide neither opened nor deleted; the new one deleted.
TEST_F(DetalhePagar, TheEntryNotesPayablesWindowsInsertChangeAndDeleteTitles)
{
    ASSERT_TRUE(entry_notes::FabricaTitulosPagar());
    const std::unique_ptr<entry_notes::JanelasTituloPagar> janelas = entry_notes::FabricaTitulosPagar()();
    const auto valor = [&](double chave) {
        return sql(QStringLiteral("SELECT valor FROM tulva_fin.titulo_pagar WHERE sequencial_titulo_pagar = :c"),
                   {{QStringLiteral("c"), chave}});
    };
    const auto detalheDe = [](QDialog& dlg) -> TF_Titulo_Pagar_Detalhe& { return static_cast<TF_Titulo_Pagar_Detalhe&>(dlg); };
    const QDate vencimento = QDate::currentDate().addDays(30);
    // Shown by the note: "&Novo" hidden and disabled, its menu item too and without short-cut,
    // the origin group disabled and taking no click.
    const auto travadoPelaNota = [](TF_Titulo_Pagar_Detalhe& d) {
        d.ToolBar1->layout()->activate();
        EXPECT_FALSE(d.B_Novo->isVisible());
        EXPECT_FALSE(d.B_Novo->isEnabled());
        ASSERT_TRUE(d.Novo1);
        EXPECT_FALSE(d.Novo1->isVisible());
        EXPECT_FALSE(d.Novo1->isEnabled());
        EXPECT_TRUE(d.Novo1->shortcut().isEmpty());
        EXPECT_FALSE(d.RG_Origem->isEnabled());
        for (QRadioButton* b : d.RG_Origem->findChildren<QRadioButton*>())
            EXPECT_TRUE(b->testAttribute(Qt::WA_TransparentForMouseEvents));
        EXPECT_TRUE(d.Entrada().notaEntradaAberta);
    };

    ui.onModal([&](QDialog& dlg) {
        TF_Titulo_Pagar_Detalhe& d = detalheDe(dlg);
        platform::Query& q = *d.Q_TituloPagar;
        EXPECT_EQ(q.state(), platform::DatasetState::Insert);
        EXPECT_TRUE(d.AtivaOuDesativa);
        EXPECT_EQ(q.field(QStringLiteral("NUMERO_TITULO")).asString(), QStringLiteral("NF-900/1"));
        EXPECT_EQ(q.field(QStringLiteral("VALOR")).asFloat(), 321.0);
        travadoPelaNota(d);
        digita(d.DBEdit15, QStringLiteral("DUP"));
        digita(d.DBEdit2, QStringLiteral("1501"));
        d.B_Grava->click();
        EXPECT_FALSE(d.isVisible()) << ultima().toStdString();
        return int(QDialog::Accepted);
    });
    const double chave = janelas->InsereTitulo({{QStringLiteral("ORIGEM"), QStringLiteral("D")},
                                                {QStringLiteral("CODIGO_EMPRESA"), 1},
                                                {QStringLiteral("CODIGO_EMPRESA_LOCAL"), 15},
                                                {QStringLiteral("NUMERO_TITULO"), QStringLiteral("NF-900/1")},
                                                {QStringLiteral("VALOR"), 321},
                                                {QStringLiteral("DATA_VENCIMENTO_ORIGINAL"), vencimento},
                                                {QStringLiteral("DATA_VENCIMENTO"), vencimento}},
                                               false, QStringLiteral("Adiciona"), vencimento.toString(QStringLiteral("dd/MM/yyyy")));
    ASSERT_GT(chave, 0) << ultima().toStdString();
    EXPECT_EQ(valor(chave).toDouble(), 321.0);
    EXPECT_FALSE(janelas->NaoGravou());

    ui.onModal([&](QDialog& dlg) {
        TF_Titulo_Pagar_Detalhe& d = detalheDe(dlg);
        EXPECT_FALSE(d.SomenteLeitura());
        travadoPelaNota(d);
        d.Q_TituloPagar->field(QStringLiteral("VALOR")).setValue(400);
        d.B_Grava->click();
        return int(QDialog::Accepted);
    });
    EXPECT_TRUE(janelas->AlteraTitulo(chave, false));
    EXPECT_EQ(valor(chave).toDouble(), 400.0);
    EXPECT_FALSE(janelas->NaoGravou());

    ui.onModal([&](QDialog& dlg) {
        TF_Titulo_Pagar_Detalhe& d = detalheDe(dlg);
        d.Q_TituloPagar->field(QStringLiteral("VALOR")).setValue(500);
        ui.answer(QMessageBox::No);
        d.close();
        return int(QDialog::Rejected);
    });
    EXPECT_TRUE(janelas->AlteraTitulo(chave, false));
    EXPECT_TRUE(janelas->NaoGravou());
    EXPECT_EQ(valor(chave).toDouble(), 400.0);

    // Company 17's title is not the user's: not opened, not deleted.
    const int modais = ui.modalRuns();
    EXPECT_TRUE(janelas->AbreNoTitulo(chave));
    EXPECT_FALSE(janelas->AbreNoTitulo(15015));
    EXPECT_FALSE(janelas->AlteraTitulo(15015, false));
    EXPECT_FALSE(janelas->ExcluiTitulo(15015));
    EXPECT_EQ(ui.modalRuns(), modais);
    EXPECT_EQ(valor(15015).toDouble(), 1500.0);

    EXPECT_TRUE(janelas->ExcluiTitulo(chave));
    EXPECT_TRUE(valor(chave).isNull());
}

// A title the entry note adds, as the note hands its flag and InsereDataVencimentoTitulo: "Adiciona"
// without a date starts with both due dates empty, with a date and for a withheld tax's title
// ("AdicionaImpostoRetido", even without one) they stay; in each the local's and company's exits
// have run (their names read again) and DATA_VENCIMENTO_ORIGINAL has the focus. The emptied title is
// dated and saved; the others are given up and leave nothing.
TEST_F(DetalhePagar, TheEntryNotesFlagEmptiesTheDueDatesOnlyForAdicionaWithoutADate)
{
    const std::unique_ptr<entry_notes::JanelasTituloPagar> janelas = entry_notes::FabricaTitulosPagar()();
    const QDate vencimento = QDate::currentDate().addDays(40);
    const QString local = sql(QStringLiteral("SELECT razao_social FROM tulva_fis.empresa WHERE codigo_empresa = 15")).toString();
    const QString empresa = sql(QStringLiteral("SELECT razao_social FROM tulva_fis.empresa WHERE codigo_empresa = 1")).toString();
    ASSERT_FALSE(local.isEmpty());
    struct Caso {
        const char* flag;
        const char* data; // the note's InsereDataVencimentoTitulo
        bool vazias;
    };
    const Caso casos[] = {
        {"Adiciona", "", true},
        {"Adiciona", "x", false},
        {"AdicionaImpostoRetido", "", false},
        {"AdicionaImpostoRetido", "x", false},
    };
    int numero = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.flag) + "/" + c.data);
        const QString data = *c.data ? vencimento.toString(QStringLiteral("dd/MM/yyyy")) : QString();
        const QString titulo = QStringLiteral("NF-910/%1").arg(++numero);
        ui.onModal([&](QDialog& dlg) {
            auto& d = static_cast<TF_Titulo_Pagar_Detalhe&>(dlg);
            platform::Query& q = *d.Q_TituloPagar;
            EXPECT_EQ(q.state(), platform::DatasetState::Insert);
            EXPECT_EQ(q.field(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).isNull(), c.vazias);
            EXPECT_EQ(q.field(QStringLiteral("DATA_VENCIMENTO")).isNull(), c.vazias);
            if (!c.vazias) { EXPECT_EQ(q.field(QStringLiteral("DATA_VENCIMENTO")).asDate(), vencimento); }
            EXPECT_EQ(q.field(QStringLiteral("RAZAO_SOCIAL_LOCAL")).asString(), local);
            EXPECT_EQ(q.field(QStringLiteral("RAZAO_SOCIAL_EMPRESA")).asString(), empresa);
            EXPECT_EQ(d.focusWidget(), d.DBDateEdit2);
            if (c.vazias) {
                q.field(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).setValue(vencimento.addDays(5));
                q.field(QStringLiteral("DATA_VENCIMENTO")).setValue(vencimento.addDays(5));
                digita(d.DBEdit15, QStringLiteral("DUP"));
                digita(d.DBEdit2, QStringLiteral("1501"));
                d.B_Grava->click();
                EXPECT_FALSE(d.isVisible()) << ultima().toStdString();
                return int(QDialog::Accepted);
            }
            ui.answer(QMessageBox::No);
            d.close();
            return int(QDialog::Rejected);
        });
        const double chave = janelas->InsereTitulo({{QStringLiteral("ORIGEM"), QStringLiteral("D")},
                                                    {QStringLiteral("CODIGO_EMPRESA"), 1},
                                                    {QStringLiteral("RAZAO_SOCIAL_EMPRESA"), QStringLiteral("?")},
                                                    {QStringLiteral("CODIGO_EMPRESA_LOCAL"), 15},
                                                    {QStringLiteral("RAZAO_SOCIAL_LOCAL"), QStringLiteral("?")},
                                                    {QStringLiteral("NUMERO_TITULO"), titulo},
                                                    {QStringLiteral("VALOR"), 90},
                                                    {QStringLiteral("DATA_VENCIMENTO_ORIGINAL"), vencimento},
                                                    {QStringLiteral("DATA_VENCIMENTO"), vencimento}},
                                                   false, QString::fromLatin1(c.flag), data);
        const QVariant gravado = sql(QStringLiteral("SELECT data_vencimento FROM tulva_fin.titulo_pagar WHERE numero_titulo = :n"),
                                     {{QStringLiteral("n"), titulo}});
        if (c.vazias) {
            EXPECT_GT(chave, 0) << ultima().toStdString();
            EXPECT_EQ(gravado.toDate(), vencimento.addDays(5));
        } else {
            EXPECT_EQ(chave, 0);
            EXPECT_TRUE(gravado.isNull());
        }
    }
    // Another opener of the same window: the note's operation is gone with its showing.
    ui.onModal([&](QDialog& dlg) {
        auto& d = static_cast<TF_Titulo_Pagar_Detalhe&>(dlg);
        EXPECT_TRUE(d.OperacaoNota.flag.isEmpty());
        EXPECT_FALSE(d.Q_TituloPagar->field(QStringLiteral("DATA_VENCIMENTO")).isNull());
        return int(QDialog::Rejected);
    });
    EXPECT_TRUE(janelas->AlteraTitulo(15001, false));
}

// The modality tab: its grid lists the title's rows; entering it stores "Valor Carteira" on a title
// being changed (the net amount today less what was paid outside any modality; with rows, less the
// rows not rejected), while a title only shown gets the value on screen and nothing is written.
TEST_F(DetalhePagar, TheModalityTabStoresValorCarteiraOnlyWhenTheTitleIsChanged)
{
    const auto carteira = [&](double chave) {
        return sql(QStringLiteral("SELECT valor_carteira FROM tulva_fin.titulo_pagar WHERE sequencial_titulo_pagar = :c"),
                   {{QStringLiteral("c"), chave}}).toDouble();
    };
    // 15001: 1000, open, no rows, nothing paid.
    altera(15001, [&] {
        ASSERT_FALSE(d().SomenteLeitura());
        d().PageControl1->setCurrentIndex(aba("TS_Modalidade"));
        EXPECT_EQ(d().Q_Titulo_Modalidade->recordCount(), 0);
    });
    EXPECT_DOUBLE_EQ(carteira(15001), 1000);
    EXPECT_FALSE(lista->v_atualiza_modalidade);

    // With a row of 400 and a refused row of 100, the remainder: 1000 - 400.
    banco().execute(QStringLiteral(
        "INSERT INTO tulva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor, "
        "codigo_banco_modalidade, modalidade_pagamento, descricao_modalidade) VALUES "
        "(15191, 15001, 400, 341, '01', 'CREDITO EM CONTA'), (15192, 15001, 100, 237, '08', 'TED')"));
    banco().execute(QStringLiteral("INSERT INTO tulva_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, "
                                   "sequencial_titulo_pagar, id_titulo_pagar_modalidade, retorno) VALUES (15193, 1519, 15001, 15192, 'R')"));
    altera(15001, [&] {
        d().PageControl1->setCurrentIndex(aba("TS_Modalidade"));
        auto* grade = w<platform::DBGrid>("DBGrid3");
        ASSERT_TRUE(grade);
        EXPECT_EQ(grade->model()->rowCount(), 2);
        EXPECT_EQ(grade->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Descrição"));
    });
    EXPECT_DOUBLE_EQ(carteira(15001), 600);

    // 15007 (700, approved) shown only: the computed value on screen, the stored row untouched.
    banco().execute(QStringLiteral("UPDATE tulva_fin.titulo_pagar SET valor_carteira = 5 WHERE sequencial_titulo_pagar = 15007"));
    const QString antes = linha(15007);
    altera(15007, [&] {
        ASSERT_TRUE(d().SomenteLeitura());
        d().PageControl1->setCurrentIndex(aba("TS_Modalidade"));
        EXPECT_EQ(w<QLineEdit>("DBEdit_ValorCarteira")->text(), QStringLiteral("700,00"));
    });
    EXPECT_EQ(linha(15007), antes);
}

// Without a modality window (its slot left empty) the tab's three buttons stay disabled, whatever
// the title's control states enable.
TEST_F(DetalhePagar, TheModalityButtonsWaitForTheModalityWindow)
{
    ASSERT_FALSE(titles::Fabricas().modalidade);
    altera(15001, [&] {
        ASSERT_FALSE(d().SomenteLeitura());
        EXPECT_EQ(d().F_Titulo_Pagar_Detalhe_Modalidade, nullptr);
        for (QPushButton* b : {d().B_AdicionaModalidade, d().B_ModificaModalidade, d().B_ExcluiModalidade}) {
            ASSERT_NE(b, nullptr);
            EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
            EXPECT_EQ(b->toolTip(), QStringLiteral("Ainda não disponível"));
            b->click();
        }
        EXPECT_EQ(ui.modalRuns(), 1) << "only the detail itself";
    });
}

} // namespace
