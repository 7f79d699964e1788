// The detail window's conference tab headless on real PostgreSQL, opened from the real console
// over the seeds notas_entrada and conferencia_nota_entrada: each page's rows, their colours, the
// console's pages and filters, the analysis button and the pictures of the pages.
#include "ConsoleEntradaSupport.h"

#include "entry_notes/base/JanelasNotaEntrada.h"
#include "entry_notes/detail/TF_Nota_Entrada_Detalhe_Novo.h"
#include "fiscal_docs/integrations/Integracoes.h"
#include "platform/DBControls.h"
#include "platform/Field.h"

#include <QBoxLayout>
#include <QDeadlineTimer>
#include <QDialog>
#include <QFont>
#include <QMessageBox>
#include <QPushButton>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>

#include <functional>

namespace tulva::test {
namespace {

using entry_notes::detail::TF_Nota_Entrada_Detalhe_Novo;
using namespace Qt::StringLiterals;

const QColor kSelecao(10, 36, 106);

class ConferenciaJanela : public ConsoleEntrada {
protected:
    static void SetUpTestSuite()
    {
        ConsoleEntrada::SetUpTestSuite();
        SemeiaSeFaltar(biblioteca->banco(), "conferencia_nota_entrada",
                       u"SELECT count(*) FROM tulva_mat.nota_entrada_divergencia WHERE id_nota_entrada_divergencia = 13101"_s);
    }
    void SetUp() override
    {
        ConsoleEntrada::SetUp();
        entry_notes::detail::RegistraJanelaDetalhe();
        entry_notes::detail::SubJanelasDetalhe& s = entry_notes::detail::SubJanelas();
        const auto vazia = [](TF_Nota_Entrada_Detalhe_Novo&) -> QDialog* { return new QDialog; };
        for (auto* f : {&s.frete, &s.ordem, &s.item, &s.outraTributacao, &s.divergencia, &s.custo, &s.historicoEquipamento,
                        &s.tributacao, &s.documentos, &s.anexos})
            *f = vazia;
        AbreConsole();
    }
    void TearDown() override
    {
        console.reset();
        entry_notes::detail::SubJanelas() = {};
        entry_notes::Fabricas().detalhe = nullptr;
        fiscal_docs::integrations::DefineIntegracoes(nullptr);
    }
    void AbreConsole()
    {
        console.reset();
        console = Abre();
        detalhe = qobject_cast<TF_Nota_Entrada_Detalhe_Novo*>(entry_notes::F_Nota_Entrada_Detalhe_Novo.data());
        ASSERT_NE(detalhe, nullptr);
        for (QCheckBox* c : {console->CkbAbertas, console->CkbAdvertencia, console->CkbDivergentes, console->CkbCanceladas,
                             console->CkbDenegadas, console->CkbFechadas, console->ChkAgAnalise, console->ChkAnalisado})
            c->setChecked(true);
        console->btnLocalizaClick();
    }
    // The note shown in the window, on its conference tab, while the step runs; what the step
    // changed is discarded when the window closes.
    void NaConferencia(int nota, const std::function<void()>& passo, bool naAba = true)
    {
        platform::Query& q = console->Q_Nota_Entrada();
        ASSERT_TRUE(q.locate(u"SEQUENCIAL_NOTA_ENTRADA"_s, nota)) << nota;
        bool mostrou = false;
        roteiro.onModal([&](QDialog&) {
            mostrou = true;
            if (naAba) detalhe->PageControl1->setCurrentWidget(detalhe->TabSheetConferencia);
            passo();
            if (detalhe->isVisible()) {
                detalhe->Cancela();
                detalhe->B_Sair->click();
            }
            return QDialog::Rejected;
        });
        detalhe->AlteraRegistro(q);
        EXPECT_TRUE(mostrou) << nota;
    }
    // The pictures' geometry: the opening maximises the window, which offscreen is only the size
    // its layout asks.
    void TamanhoDoRetrato()
    {
        detalhe->setWindowState(Qt::WindowNoState);
        detalhe->setGeometry(0, 0, 1280, 800);
        QDeadlineTimer limite(5000); // a time limit only against a hang
        while (detalhe->height() != 800 && !limite.hasExpired()) QTest::qWait(10);
        EXPECT_EQ(detalhe->height(), 800);
    }
    // A close-up of one of the tab's grids, which the window's height leaves a few lines: the real
    // grid shown by itself at the given size for the picture, then put back in its place.
    static void RetratoDaGrade(platform::DBGrid& grade, const QSize& tamanho, const QString& nome)
    {
        QWidget* pai = grade.parentWidget();
        auto* caixa = qobject_cast<QBoxLayout*>(pai->layout());
        ASSERT_NE(caixa, nullptr);
        const int lugar = caixa->indexOf(&grade);
        const int esticar = caixa->stretch(lugar);
        {
            QWidget moldura;
            auto* l = new QVBoxLayout(&moldura);
            l->setContentsMargins(0, 0, 0, 0);
            l->addWidget(&grade);
            moldura.resize(tamanho);
            moldura.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&moldura));
            SalvaRetrato(moldura, nome);
            caixa->insertWidget(lugar, &grade, esticar);
        }
        EXPECT_EQ(grade.parentWidget(), pai);
    }
    void Pagina(QWidget* pagina) { detalhe->PageControlConferencia->setCurrentWidget(pagina); }
    bool PaginaVisivel(QWidget* pagina) const
    {
        return detalhe->PageControlConferencia->isTabVisible(detalhe->PageControlConferencia->indexOf(pagina));
    }

    // How a grid draws one cell: its text colour, its background and whether it is bold.
    struct Celula {
        QColor texto, fundo;
        bool negrito = false;
    };
    static Celula Desenho(platform::DBGrid& grade, int linha, const char* campo)
    {
        const QModelIndex i = grade.model()->index(linha, grade.columnOfField(QString::fromLatin1(campo)));
        Celula c;
        c.texto = grade.model()->data(i, Qt::ForegroundRole).value<QColor>();
        c.fundo = grade.model()->data(i, Qt::BackgroundRole).value<QColor>();
        c.negrito = grade.model()->data(i, Qt::FontRole).value<QFont>().bold();
        return c;
    }
    static QString Texto(platform::DBGrid& grade, int linha, const char* campo)
    {
        return grade.model()->data(grade.model()->index(linha, grade.columnOfField(QString::fromLatin1(campo))), Qt::DisplayRole).toString();
    }
    static QList<int> Chaves(platform::Dataset& d, const char* campo)
    {
        QList<int> chaves;
        const platform::Field& f = d.field(QString::fromLatin1(campo));
        for (int i = 0; i < d.recordCount(); ++i) chaves << d.valueAt(i, f).toInt();
        return chaves;
    }

    std::unique_ptr<entry_notes::list::TF_Nota_Entrada_Novo> console;
    TF_Nota_Entrada_Detalhe_Novo* detalhe = nullptr;
    ScriptedUi roteiro;
};

// 8003 on "Divergências Nota": the two divergences no occurrence took, the obligatory one red and
// the selected row white on blue; the reception per material with its weight differences, a loss
// (-0,4 and -1) red and bold whatever its size, the rest black; the carcass's components under it.
TEST_F(ConferenciaJanela, TheNotePageDrawsObligatoryDivergencesRedAndWeightLostRedAndBold)
{
    NaConferencia(8003, [&] {
        TamanhoDoRetrato();
        EXPECT_EQ(detalhe->PageControlConferencia->currentWidget(), detalhe->tbsDivergenciaNota);
        for (QWidget* p : {detalhe->tbsDivergenciaNota, detalhe->tbsDivergenciaCompra, detalhe->tbsDivergenciaResolvida})
            EXPECT_TRUE(PaginaVisivel(p)) << p->objectName().toStdString();

        platform::DBGrid& divergencias = *detalhe->view_Conferencia;
        EXPECT_EQ(Chaves(*detalhe->Q_Compra, "ID_NOTA_ENTRADA_DIVERGENCIA"), QList<int>({13101, 13102}));
        ASSERT_EQ(divergencias.model()->rowCount(), 2);
        EXPECT_EQ(Texto(divergencias, 0, "TIPO"), u"O"_s);
        // The first row selected, then the second.
        EXPECT_EQ(Desenho(divergencias, 0, "OCORRENCIA").texto, QColor(Qt::white));
        EXPECT_EQ(Desenho(divergencias, 0, "OCORRENCIA").fundo, kSelecao);
        EXPECT_EQ(Desenho(divergencias, 1, "VALOR_A").texto, QColor(Qt::black));
        detalhe->Q_Compra->last();
        EXPECT_EQ(Desenho(divergencias, 0, "OCORRENCIA").texto, QColor(Qt::red));
        EXPECT_EQ(Desenho(divergencias, 0, "VALOR_B").texto, QColor(Qt::red));
        EXPECT_FALSE(Desenho(divergencias, 0, "OCORRENCIA").fundo.isValid());
        EXPECT_EQ(Desenho(divergencias, 1, "OCORRENCIA").fundo, kSelecao);

        platform::DBGrid& recepcao = *detalhe->view_RecepcaoFisica;
        platform::Query& r = *detalhe->Q_DivergenciaRecepcaoFisica;
        EXPECT_EQ(Chaves(r, "CODIGO_MATERIAL"), QList<int>({13101, 13102, 13103, 13104}));
        // The carcass's quarters expanded under it, whichever material is current.
        ASSERT_TRUE(recepcao.hasDetail());
        EXPECT_TRUE(recepcao.isExpanded(3));
        EXPECT_EQ(recepcao.detailRows(3).size(), 2);
        EXPECT_GT(recepcao.rowHeight(3), recepcao.rowHeight(0));
        ASSERT_TRUE(r.locate(u"CODIGO_MATERIAL"_s, 13104));
        const struct {
            const char* diferenca;
            QColor texto;
            bool negrito;
        } linhas[] = {{"-0,4000", Qt::red, true}, {"0,0000", Qt::black, false}, {"-1,0000", Qt::red, true}};
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(Texto(recepcao, i, "DIFERENCA_PESO"), QString::fromLatin1(linhas[i].diferenca));
            const Celula c = Desenho(recepcao, i, "DIFERENCA_PESO");
            EXPECT_EQ(c.texto, linhas[i].texto);
            EXPECT_EQ(c.negrito, linhas[i].negrito);
            // Only the difference's own column.
            EXPECT_FALSE(Desenho(recepcao, i, "PESO_NOTA").negrito);
        }
        EXPECT_EQ(Texto(recepcao, 3, "DIFERENCA_PESO"), u"1,0000"_s);
        EXPECT_EQ(Desenho(recepcao, 3, "DIFERENCA_PESO").texto, QColor(Qt::white));
        EXPECT_EQ(Desenho(recepcao, 3, "DIFERENCA_PESO").fundo, kSelecao);
        EXPECT_FALSE(Desenho(recepcao, 3, "DIFERENCA_PESO").negrito);
        EXPECT_EQ(Texto(recepcao, 0, "TOLERANCIA_DESC"), u"    2,50%"_s);
        EXPECT_EQ(recepcao.bands().size(), 8);
        EXPECT_TRUE(recepcao.readOnly());
        r.first();
        // The picture gives the reception the most of the page.
        if (auto* divisor = detalhe->findChild<QSplitter*>(u"splDivergenciaNota"_s)) divisor->setSizes({40, 1000});
        // The carcass with its components at the top of the reception's list.
        recepcao.scrollTo(recepcao.model()->index(3, 0), QAbstractItemView::PositionAtTop);
        SalvaRetrato(*detalhe, u"conferencia-divergencias-nota.png"_s);
        r.first();
        RetratoDaGrade(recepcao, {1260, 300}, u"conferencia-recepcao-componentes.png"_s);
    });
}

// The console's pages of 8003: "Divergências Compra" lists what the occurrence awaiting approval
// took, with the current row's occurrence below, and enables the send; "Divergências Resolvidas"
// the resolved occurrence's item; back on "Divergências Nota" the note's divergences unfiltered.
TEST_F(ConferenciaJanela, TheConsolePagesReadWhatTheOccurrencesTookAndResolved)
{
    NaConferencia(8003, [&] {
        TamanhoDoRetrato();
        Pagina(detalhe->tbsDivergenciaCompra);
        platform::DBGrid& compra = *detalhe->cxGridDBTableView1;
        EXPECT_EQ(Chaves(*detalhe->Q_DivergenciaCompra, "ID_NOTA_ENTRADA_DIVERGENCIA"), QList<int>({13103, 13104}));
        EXPECT_EQ(detalhe->DBTextIdOcorrencia->text(), u"13101"_s);
        EXPECT_EQ(detalhe->DBTextSituacaoOcorrencia->text(), u"Aguardando Aprovação"_s);
        EXPECT_TRUE(detalhe->b_EnviarAnalise->isEnabled());
        EXPECT_EQ(detalhe->b_EnviarAnalise->text(), u"Enviar para Análise"_s);
        EXPECT_EQ(detalhe->b_EnviarAnalise->parentWidget()->parentWidget(), detalhe->tbsDivergenciaCompra);
        detalhe->Q_DivergenciaCompra->last();
        EXPECT_EQ(Desenho(compra, 0, "OCORRENCIA").texto, QColor(Qt::red));   // 13103, obligatory
        EXPECT_EQ(Desenho(compra, 1, "OCORRENCIA").fundo, kSelecao);          // 13104 selected
        detalhe->Q_DivergenciaCompra->first();
        EXPECT_EQ(Desenho(compra, 1, "OCORRENCIA").texto, QColor(Qt::black)); // 13104, a warning
        // Leaving the page takes the pending filter away.
        EXPECT_FALSE(detalhe->Q_Compra->filtered());
        SalvaRetrato(*detalhe, u"conferencia-divergencias-compra.png"_s);

        Pagina(detalhe->tbsDivergenciaResolvida);
        platform::Query& itens = *detalhe->Q_ItensOcorencias;
        ASSERT_EQ(itens.recordCount(), 1);
        EXPECT_EQ(itens.field(u"ID_NOTA_ENTRADA_DIVERGENCIA"_s).asInteger(), 13105);
        EXPECT_EQ(itens.field(u"SITUACAO_ITEM"_s).asString(), u"Aprovada"_s);
        EXPECT_EQ(itens.field(u"DESCRICAO_OCORRENCIA"_s).asString(), u"ACEITA QUEBRA DE PESO"_s);
        EXPECT_EQ(itens.field(u"USUARIO_APROVACAO"_s).asString(), u"GERENTE"_s);
        QStringList bandas;
        for (const platform::GridBand& b : detalhe->view_ItensOcorrencias->bands()) bandas << b.caption;
        EXPECT_EQ(bandas, QStringList({u"Divergência"_s, u"Ocorrência de Resolução"_s, u"Criação"_s, u"Aprovação"_s}));
        // Grouped by occurrence: the resolved occurrence's caption over its item.
        platform::DBGrid& resolvidas = *detalhe->view_ItensOcorrencias;
        EXPECT_TRUE(resolvidas.hasGroups());
        EXPECT_TRUE(resolvidas.isGroupHead(0));
        EXPECT_EQ(resolvidas.groupCaption(0), u"Ocorrência: 13102"_s);
        EXPECT_EQ(resolvidas.rowHeight(0), 2 * resolvidas.lineHeight());
        SalvaRetrato(*detalhe, u"conferencia-divergencias-resolvidas.png"_s);
        RetratoDaGrade(resolvidas, {1260, 160}, u"conferencia-ocorrencias-resolvidas.png"_s);

        // A divergence written meanwhile shows when "Divergências Nota" is shown again.
        banco().execute(u"INSERT INTO tulva_mat.nota_entrada_divergencia (id_nota_entrada_divergencia, sequencial_nota_entrada, "
                        "ocorrencia, valor_a, valor_b, tipo) VALUES (13199, 8003, 'Valor unitário acima do pedido', 1, 0.9, 'A')"_s);
        Pagina(detalhe->tbsDivergenciaNota);
        EXPECT_EQ(Chaves(*detalhe->Q_Compra, "ID_NOTA_ENTRADA_DIVERGENCIA"), QList<int>({13101, 13102, 13199}));
        banco().execute(u"DELETE FROM tulva_mat.nota_entrada_divergencia WHERE id_nota_entrada_divergencia = 13199"_s);
    });
}

// A note awaiting analysis offers to undo the send; a closed note's divergences are resolved, so the
// console page's pending filter leaves none of them, and "Divergências Nota" shows them again.
TEST_F(ConferenciaJanela, TheSendCaptionFollowsTheNoteAndThePendingFilterGoesWithThePage)
{
    NaConferencia(8008, [&] {
        Pagina(detalhe->tbsDivergenciaCompra);
        EXPECT_EQ(Chaves(*detalhe->Q_DivergenciaCompra, "ID_NOTA_ENTRADA_DIVERGENCIA"), QList<int>({13106}));
        EXPECT_EQ(detalhe->b_EnviarAnalise->text(), u"Desfazer Envio"_s);
        EXPECT_TRUE(detalhe->b_EnviarAnalise->isEnabled());
    });
    NaConferencia(8007, [&] {
        EXPECT_EQ(Chaves(*detalhe->Q_Compra, "ID_NOTA_ENTRADA_DIVERGENCIA"), QList<int>({13107}));
        EXPECT_EQ(detalhe->Q_Compra->field(u"SITUACAO_DIVERGENCIA"_s).asString(), u"R"_s);
        Pagina(detalhe->tbsDivergenciaCompra);
        // Nothing of the note was taken by an occurrence: nothing to send.
        EXPECT_TRUE(detalhe->Q_DivergenciaCompra->isEmpty());
        EXPECT_FALSE(detalhe->b_EnviarAnalise->isEnabled());
        // The page's own filter: the pending ones only.
        detalhe->tbsDivergenciaCompraShow();
        EXPECT_TRUE(detalhe->Q_Compra->filtered());
        EXPECT_EQ(detalhe->Q_Compra->recordCount(), 0);
        Pagina(detalhe->tbsDivergenciaNota);
        EXPECT_FALSE(detalhe->Q_Compra->filtered());
        EXPECT_EQ(detalhe->Q_Compra->recordCount(), 1);
        // The tab shown again on the console page: that page's filter is on when the window closes.
        Pagina(detalhe->tbsDivergenciaCompra);
        detalhe->PageControl1->setCurrentWidget(detalhe->TabSheetItens);
        detalhe->PageControl1->setCurrentWidget(detalhe->TabSheetConferencia);
        EXPECT_TRUE(detalhe->Q_Compra->filtered());
    });
    // The next opening puts the note's page back, and its divergences unfiltered.
    NaConferencia(8007, [&] {
        EXPECT_EQ(detalhe->PageControlConferencia->currentWidget(), detalhe->tbsDivergenciaNota);
        EXPECT_FALSE(detalhe->Q_Compra->filtered());
        EXPECT_EQ(detalhe->Q_Compra->recordCount(), 1);
    }, false);
}

// 8008, awaiting analysis, brought back and sent again through the console page's button in one
// window: the send's lock leaves the button off, and the page shown again (after another page)
// gives it back with "Desfazer Envio", so the undo stays within reach of the window.
TEST_F(ConferenciaJanela, TheSendAndItsUndoStayWithinReachOfTheConsolePage)
{
    banco().execute(u"UPDATE tulva_mat.nota_entrada SET situacao_anterior = 'D' WHERE sequencial_nota_entrada = 8008"_s);
    const auto situacoes = [&] {
        return banco()
            .scalar(u"SELECT situacao || '/' || COALESCE(situacao_anterior, '-') FROM tulva_mat.nota_entrada "
                    u"WHERE sequencial_nota_entrada = 8008"_s)
            .toString();
    };
    QString desfeita, reenviada;
    bool ligadoAposDesfazer = false, ligadoAposEnvio = true, abasLivres = false, religado = false;
    NaConferencia(8008, [&] {
        Pagina(detalhe->tbsDivergenciaCompra);
        ASSERT_EQ(detalhe->b_EnviarAnalise->text(), u"Desfazer Envio"_s);
        ASSERT_TRUE(detalhe->b_EnviarAnalise->isEnabled());
        roteiro.answer(QMessageBox::Yes);
        detalhe->b_EnviarAnalise->click();
        desfeita = situacoes();
        ligadoAposDesfazer = detalhe->b_EnviarAnalise->isEnabled() && detalhe->b_EnviarAnalise->text() == u"Enviar para Análise"_s;
        roteiro.answer(QMessageBox::Yes);
        detalhe->b_EnviarAnalise->click();
        reenviada = situacoes();
        ligadoAposEnvio = detalhe->b_EnviarAnalise->isEnabled();
        // The other page's tab can still be clicked.
        QTabWidget* paginas = detalhe->PageControlConferencia;
        abasLivres = paginas->isEnabled() && paginas->tabBar()->isEnabled()
                     && paginas->tabBar()->isTabEnabled(paginas->indexOf(detalhe->tbsDivergenciaNota));
        Pagina(detalhe->tbsDivergenciaNota);
        Pagina(detalhe->tbsDivergenciaCompra);
        religado = detalhe->b_EnviarAnalise->isEnabled() && detalhe->b_EnviarAnalise->text() == u"Desfazer Envio"_s;
    });
    EXPECT_EQ(desfeita, u"D/-"_s);
    EXPECT_TRUE(ligadoAposDesfazer);
    EXPECT_EQ(reenviada, u"O/D"_s);
    EXPECT_FALSE(ligadoAposEnvio);
    EXPECT_TRUE(abasLivres);
    EXPECT_TRUE(religado);
    banco().execute(u"UPDATE tulva_mat.nota_entrada SET situacao = 'O', situacao_anterior = NULL WHERE sequencial_nota_entrada = 8008"_s);
}

// Without the divergence console only "Divergências Nota" shows, listing every divergence of the
// note, and a page change reads nothing again.
TEST_F(ConferenciaJanela, WithoutTheConsoleOnlyTheNotePageShowsAndNothingIsReadAgain)
{
    banco().execute(u"UPDATE tulva_mat.nota_entrada_parametros SET utiliza_console_divergencia = 0 WHERE codigo_empresa = 81"_s);
    AbreConsole();
    NaConferencia(8003, [&] {
        EXPECT_TRUE(PaginaVisivel(detalhe->tbsDivergenciaNota));
        EXPECT_FALSE(PaginaVisivel(detalhe->tbsDivergenciaCompra));
        EXPECT_FALSE(PaginaVisivel(detalhe->tbsDivergenciaResolvida));
        EXPECT_EQ(Chaves(*detalhe->Q_Compra, "ID_NOTA_ENTRADA_DIVERGENCIA"), QList<int>({13101, 13102, 13103, 13104, 13105}));
        banco().execute(u"INSERT INTO tulva_mat.nota_entrada_divergencia (id_nota_entrada_divergencia, sequencial_nota_entrada, "
                        "ocorrencia, valor_a, valor_b, tipo) VALUES (13199, 8003, 'Valor unitário acima do pedido', 1, 0.9, 'A')"_s);
        detalhe->pgcConferenciaChange();
        EXPECT_EQ(detalhe->Q_Compra->recordCount(), 5);
        banco().execute(u"DELETE FROM tulva_mat.nota_entrada_divergencia WHERE id_nota_entrada_divergencia = 13199"_s);
    });
    banco().execute(u"UPDATE tulva_mat.nota_entrada_parametros SET utiliza_console_divergencia = 1 WHERE codigo_empresa = 81"_s);
}

} // namespace
} // namespace tulva::test
