// The note's other taxes headless on real PostgreSQL through the detail window and its other-tax
// window, seed totais_nota_entrada (note 12722 of 300,00, the tax types of the country 55, the
// withholding codes): a withholding added with its code, the item taxation made again after the
// line in the save's unit; the line's refusals keeping the window open and writing nothing; a
// stored line changed (its type and code locked, a fixed rate, the released value); the commands
// and the window by the note's situation and the line's origin; a failing apply or regeneration
// leaving the summary as it was.
#include "JanelaItemEntradaSupport.h"

#include "frame/TF_Erro.h"
#include "platform/Abort.h"
#include "platform/Uncaught.h"
#include "platform/DBControls.h"
#include "platform/Query.h"
#include "support/ErrosCapturados.h"
#include "support/TestDatabase.h"

#include "entry_notes/subforms/TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>

using namespace Qt::StringLiterals;

namespace tulva::test {
namespace {

using entry_notes::subforms::TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo;

class OutraTributacaoJanela : public JanelaItemEntrada {
protected:
    static void SetUpTestSuite()
    {
        JanelaItemEntrada::SetUpTestSuite();
        SemeiaSeFaltar(biblioteca->banco(), "postagem_itens_entrada",
                       u"SELECT count(*) FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = 12707"_s);
        SemeiaSeFaltar(biblioteca->banco(), "totais_nota_entrada",
                       u"SELECT count(*) FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = 12722"_s);
    }
    void SetUp() override
    {
        JanelaItemEntrada::SetUp();
        janela = qobject_cast<TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo*>(detalhe->F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo.data());
        ASSERT_NE(janela, nullptr);
        // The automatic line out of date, so that a regeneration shows (300,00 again).
        banco().execute(u"UPDATE tulva_mat.tributacao_entrada SET base_calculo = 1 WHERE sequencial_nota_entrada = 12722 AND origem = 'A'"_s);
    }
    void TearDown() override
    {
        ApagaFalhas();
        for (const char* sql : {"DELETE FROM tulva_mat.tributacao_entrada WHERE sequencial_nota_entrada IN (12722, 12710)",
                                "INSERT INTO tulva_mat.tributacao_entrada (sequencial_nota_entrada, codigo_tipo_imposto, "
                                "codigo_natureza_operacao, base_calculo, aliquota, imposto_creditado, codigo_tipo_tributacao, origem) "
                                "VALUES (12722, 1, 1101, 300.00, 12, 36.00, 1, 'A')",
                                "UPDATE tulva_mat.nota_entrada SET situacao = 'A' WHERE sequencial_nota_entrada = 12722",
                                "UPDATE tulva.config_tulva SET data_sistema_custo_ne = NULL"})
            banco().execute(QString::fromUtf8(sql));
        JanelaItemEntrada::TearDown();
    }
    // The taxes tab shown with CFOP 1101 in its box.
    void NaAbaImpostos()
    {
        detalhe->PageControl1->setCurrentWidget(detalhe->TabSheetImpostos);
        detalhe->PageControl1Change();
        detalhe->Edit1->setEditText(u"1101"_s);
    }
    QString Linhas()
    {
        return banco()
            .scalar(uR"(SELECT string_agg(codigo_tipo_imposto || ':' || origem || ':' || COALESCE(codigo_natureza_operacao::text, '-') || ':'
                                          || base_calculo || ':' || aliquota || ':' || imposto_creditado || ':'
                                          || COALESCE(destacado::text, '-') || ':' || COALESCE(id_tipo_retencao_irrf::text, '-') || ':'
                                          || COALESCE(liberado_imposto_creditado::text, '-'), ' '
                                          ORDER BY origem, codigo_tipo_imposto)
                          FROM tulva_mat.tributacao_entrada WHERE sequencial_nota_entrada = 12722)"_s)
            .toString();
    }
    platform::Query& linha() { return *detalhe->Q_Outra_Tributacao; }
    void Poe(const char* coluna, const QVariant& v) { linha().field(QString::fromLatin1(coluna)).setValue(v); }
    // A typed line of the note stored beside its automatic one.
    void GuardaLinha(int tipo, double base, double aliquota, double valor, const QVariant& retencao, const char* origem = "M",
                     int liberado = 0)
    {
        banco().execute(uR"(INSERT INTO tulva_mat.tributacao_entrada (sequencial_nota_entrada, codigo_tipo_imposto, codigo_tipo_tributacao,
                                codigo_natureza_operacao, base_calculo, aliquota, imposto_creditado, destacado, id_tipo_retencao_irrf,
                                liberado_imposto_creditado, origem)
                            VALUES (12722, :tipo, 1, 1101, :base, :aliquota, :valor, 0, :retencao, :liberado, :origem))"_s,
                        {{u"tipo"_s, tipo}, {u"base"_s, base}, {u"aliquota"_s, aliquota}, {u"valor"_s, valor},
                         {u"retencao"_s, retencao}, {u"liberado"_s, liberado}, {u"origem"_s, QString::fromLatin1(origem)}});
    }

    TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo* janela = nullptr;
};

const QString kAutomatica = u"1:A:1101.0:300.00:12.00:36.00:-:-:-"_s;
const QString kAutomaticaVelha = u"1:A:1101.0:1.00:12.00:36.00:-:-:-"_s;

// "Adiciona" on the taxes tab (both groups shown by the category): the note saved, the window
// over a new line with its defaults; IRRF typed shows the withholding panel, its code 1708 takes
// its description, base and rate make the value; "Grava" stores the line as a typed withholding
// (DESTACADO 0, the code's type) and the item taxation is made again in the same save, after the
// line: it sees the line.
TEST_F(OutraTributacaoJanela, AWithholdingIsAddedWithItsCodeAndTheItemTaxationMadeAgain)
{
    // What the regeneration sees: as it writes each automatic line, the note's typed lines.
    auto dono = TestDatabase::instance().connectAdmin();
    for (const char* sql : {"CREATE TABLE tulva_mat.visto_teste (digitadas numeric)",
                            "GRANT INSERT, SELECT ON tulva_mat.visto_teste TO PUBLIC",
                            "CREATE FUNCTION tulva_mat.visto_teste() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                            "INSERT INTO tulva_mat.visto_teste SELECT count(*) FROM tulva_mat.tributacao_entrada "
                            "WHERE sequencial_nota_entrada = NEW.sequencial_nota_entrada AND origem = 'M'; RETURN NEW; END $$",
                            "CREATE TRIGGER visto_teste AFTER INSERT ON tulva_mat.tributacao_entrada FOR EACH ROW "
                            "WHEN (NEW.origem = 'A') EXECUTE FUNCTION tulva_mat.visto_teste()"})
        dono->execute(QString::fromUtf8(sql));
    NoDetalhe(12722, [&] {
        detalhe->setWindowState(Qt::WindowNoState);
        detalhe->setGeometry(0, 0, 1280, 800);
        QTRY_VERIFY(detalhe->width() == 1280 && detalhe->height() == 800);
        NaAbaImpostos();
        EXPECT_TRUE(detalhe->GrIcmsIpi->isVisibleTo(detalhe));
        EXPECT_TRUE(detalhe->GrOutrosImpostos->isVisibleTo(detalhe));
        EXPECT_TRUE(detalhe->b_add_tributacao->isEnabled());
        bool abriu = false;
        roteiro.onModal([&](QDialog& d) {
            abriu = &d == janela;
            platform::Query& q = linha();
            EXPECT_EQ(q.state(), platform::DatasetState::Insert);
            EXPECT_GE(q.field(u"SEQUENCIAL_TRIBUTACAO_ENTRADA"_s).asFloat(), 100000000);
            EXPECT_EQ(q.field(u"SEQUENCIAL_NOTA_ENTRADA"_s).asInteger(), 12722);
            EXPECT_EQ(q.field(u"CODIGO_NATUREZA_OPERACAO"_s).asFloat(), 1101);
            EXPECT_EQ(q.field(u"DESTACADO"_s).asInteger(), 1);
            EXPECT_EQ(q.field(u"LIBERADO_IMPOSTO_CREDITADO"_s).asInteger(), 0);
            EXPECT_TRUE(janela->DBEdit4->isEnabled());
            EXPECT_TRUE(janela->b_imposto->isEnabled());
            EXPECT_TRUE(janela->B_Grava->isEnabled());
            Poe("CODIGO_TIPO_IMPOSTO", 5);
            janela->DBEdit4Exit();
            EXPECT_EQ(q.field(u"NOME_IMPOSTO"_s).asString(), u"IRRF"_s);
            EXPECT_TRUE(janela->PanelCodigoRetencao->isVisible());
            Poe("CODIGO_RETENCAO", u"1708"_s);
            janela->DBEdit5Exit();
            EXPECT_EQ(q.field(u"DESCRICAO_CODIGO_RETENCAO"_s).asString(), u"Remuneração de serviços profissionais"_s);
            Poe("BASE_CALCULO", 200);
            janela->DBEdit1Exit();
            Poe("ALIQUOTA", 1.5);
            janela->DBEdit2Exit();
            EXPECT_DOUBLE_EQ(q.field(u"IMPOSTO_CREDITADO"_s).asFloat(), 3.0);
            janela->setGeometry(0, 0, 480, 250);
            test::SalvaRetrato(*janela, u"outra-tributacao-nota-entrada.png"_s);
            janela->B_Grava->click();
            EXPECT_FALSE(janela->isVisible()) << roteiro.texts().join(u" | "_s).toStdString();
            return int(QDialog::Accepted);
        });
        detalhe->b_add_tributacao->click();
        EXPECT_TRUE(abriu);
        // The grid shows the line by its type's name; the summary the regenerated line.
        ASSERT_EQ(linha().recordCount(), 1);
        EXPECT_EQ(linha().field(u"NOME_IMPOSTO"_s).asString(), u"IRRF"_s);
        EXPECT_EQ(linha().field(u"CODIGO_RETENCAO"_s).asString(), u"1708"_s);
        EXPECT_EQ(detalhe->Q_Grid_Tributacao->field(u"BASE_CALCULO"_s).asFloat(), 300);
        test::SalvaRetrato(*detalhe, u"detalhe-nota-entrada-outros-impostos.png"_s);
    });
    EXPECT_EQ(Linhas(), kAutomatica + u" 5:M:1101.0:200.00:1.50:3.00:0:12721:0"_s);
    EXPECT_EQ(banco().scalar(u"SELECT string_agg(digitadas::text, ' ') FROM tulva_mat.visto_teste"_s).toString(), u"1"_s);
    for (const char* sql : {"DROP TRIGGER visto_teste ON tulva_mat.tributacao_entrada", "DROP FUNCTION tulva_mat.visto_teste()",
                            "DROP TABLE tulva_mat.visto_teste"})
        dono->execute(QString::fromUtf8(sql));
}

// The lookups: the tax types the note may take (the country's entry types for its category, not
// the summary's: on a freight note only ICMS and IPI left out), the withholding codes the type
// permits in their order; ISS chosen on the freight note 12710 is stored.
TEST_F(OutraTributacaoJanela, TheLookupsOfferWhatTheNoteAndTheTypeTake)
{
    const auto oferecidos = [](QDialog& pesquisa, const char* coluna) {
        QStringList r;
        if (auto* q = pesquisa.findChild<platform::Query*>())
            for (int i = 0; i < q->recordCount(); ++i) r << q->valueAt(i, q->field(QString::fromUtf8(coluna))).toString();
        return r;
    };
    const auto escolhe = [](QDialog& pesquisa, const char* coluna, const QVariant& valor) {
        auto* q = pesquisa.findChild<platform::Query*>();
        return int(q && q->locate(QString::fromUtf8(coluna), valor) ? QDialog::Accepted : QDialog::Rejected);
    };
    NoDetalhe(12722, [&] {
        NaAbaImpostos();
        roteiro.onModal([&](QDialog&) {
            roteiro.onModal([&](QDialog& pesquisa) {
                EXPECT_EQ(oferecidos(pesquisa, "Código"), QStringList({u"5"_s, u"6"_s, u"12"_s, u"14"_s}));
                return escolhe(pesquisa, "Código", 5);
            });
            janela->b_imposto->click();
            EXPECT_EQ(linha().field(u"NOME_IMPOSTO"_s).asString(), u"IRRF"_s);
            EXPECT_TRUE(janela->PanelCodigoRetencao->isVisible());
            roteiro.onModal([&](QDialog& pesquisa) {
                EXPECT_EQ(oferecidos(pesquisa, "Código Retenção"), QStringList({u"0588"_s, u"1708"_s}));
                return escolhe(pesquisa, "Código Retenção", u"0588"_s);
            });
            janela->b_CodigoRetencao->click();
            EXPECT_EQ(linha().field(u"DESCRICAO_CODIGO_RETENCAO"_s).asString(), u"Rendimento do trabalho sem vínculo"_s);
            return int(QDialog::Rejected);
        });
        detalhe->b_add_tributacao->click();
    });
    NoDetalhe(12710, [&] {
        NaAbaImpostos();
        roteiro.onModal([&](QDialog&) {
            roteiro.onModal([&](QDialog& pesquisa) {
                EXPECT_EQ(oferecidos(pesquisa, "Código"),
                          QStringList({u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"8"_s, u"11"_s, u"12"_s, u"14"_s}));
                return escolhe(pesquisa, "Código", 11);
            });
            janela->b_imposto->click();
            Poe("BASE_CALCULO", 12.01);
            Poe("ALIQUOTA", 5);
            janela->DBEdit2Exit();
            janela->B_Grava->click();
            EXPECT_FALSE(janela->isVisible()) << roteiro.texts().join(u" | "_s).toStdString();
            return int(QDialog::Accepted);
        });
        detalhe->b_add_tributacao->click();
    });
    EXPECT_EQ(banco().scalar(u"SELECT base_calculo || ':' || imposto_creditado || ':' || destacado FROM tulva_mat.tributacao_entrada "
                             u"WHERE sequencial_nota_entrada = 12710 AND codigo_tipo_imposto = 11 AND origem = 'M'"_s)
                  .toString(),
              u"12.01:0.60:1"_s);
}

// The line's refusals, in the window, each leaving it open with the line in edit and nothing
// written (the summary not made again): the summary's types and one of no country ("Tipo imposto
// inválido !", focus on the type), a type only for another category (told on its exit too), a
// withholding without its code or with one it does not permit, a base above the note's 300,00
// after rounding to the cent (focus on the base); and what passes: 300,004, a cumulative base
// above the total, INSS's fixed 11 %.
TEST_F(OutraTributacaoJanela, TheLinesRefusalsKeepTheWindowOpenAndWriteNothing)
{
    const QString invalido = u"Tipo imposto inválido !"_s;
    const struct {
        const char* caso;
        int tipo;
        const char* retencao;
        double base;
        QString mensagem;
        const char* foco;
    } recusas[] = {
        {"PIS", 3, nullptr, 100, invalido, "DBEdit4"},
        {"ICMS ANTECIPADO", 8, nullptr, 100, invalido, "DBEdit4"},
        {"ISS outside freight", 11, nullptr, 100, invalido, "DBEdit4"},
        {"of no country", 15, nullptr, 100, invalido, "DBEdit4"},
        {"not for entries", 16, nullptr, 100, invalido, "DBEdit4"},
        {"another category's", 13, nullptr, 100, invalido, "DBEdit4"},
        {"IRRF without its code", 5, "", 100, u"Atenção! É obrigatório informar o Código de Retenção. Por favor verifique."_s, nullptr},
        {"IRRF with CSRF's code", 5, "5952", 100,
         u"Atenção! Este tipo de retenção não é permitido para este imposto! Verifique o cadastro de Tipo Imposto!"_s, nullptr},
        {"a base above the total", 6, nullptr, 300.006,
         u"ATENÇÃO: a base de cálculo informada (300,006) está maior que o total da nota (300,00)"_s, "DBEdit1"},
    };
    NoDetalhe(12722, [&] {
        NaAbaImpostos();
        roteiro.onModal([&](QDialog&) {
            for (const auto& r : recusas) {
                SCOPED_TRACE(r.caso);
                Poe("CODIGO_TIPO_IMPOSTO", r.tipo);
                if (r.tipo == 13) {
                    EXPECT_THROW(janela->DBEdit4Exit(), platform::Abort);
                    EXPECT_EQ(roteiro.texts().last(), u"Atenção! Este tipo de imposto não é permitido para esta operação de entrada! "
                                                      u"Verifique o cadastro de Tipo Imposto!"_s);
                } else {
                    janela->DBEdit4Exit();
                }
                if (r.retencao) Poe("CODIGO_RETENCAO", QString::fromLatin1(r.retencao));
                Poe("BASE_CALCULO", r.base);
                janela->B_Grava->click();
                EXPECT_EQ(roteiro.texts().last(), r.mensagem);
                EXPECT_TRUE(janela->isVisible());
                EXPECT_EQ(linha().state(), platform::DatasetState::Insert);
                if (r.foco) {
                    EXPECT_EQ(janela->focusWidget() ? janela->focusWidget()->objectName() : QString(), QString::fromLatin1(r.foco));
                }
                EXPECT_EQ(Linhas(), kAutomaticaVelha);
            }
            // INSS: its fixed rate locks the rate box; 300,004 rounds to the note's 300,00.
            Poe("CODIGO_TIPO_IMPOSTO", 6);
            janela->DBEdit4Exit();
            EXPECT_FALSE(janela->PanelCodigoRetencao->isVisible());
            EXPECT_TRUE(linha().field(u"CODIGO_RETENCAO"_s).isNull());
            EXPECT_FALSE(janela->DBEdit2->isEnabled());
            EXPECT_DOUBLE_EQ(linha().field(u"ALIQUOTA"_s).asFloat(), 11);
            Poe("BASE_CALCULO", 300.004);
            janela->DBEdit1Exit();
            janela->B_Grava->click();
            EXPECT_FALSE(janela->isVisible()) << roteiro.texts().join(u" | "_s).toStdString();
            return int(QDialog::Accepted);
        });
        detalhe->b_add_tributacao->click();
        // A cumulative base may pass the note's total.
        roteiro.onModal([&](QDialog&) {
            Poe("CODIGO_TIPO_IMPOSTO", 14);
            janela->DBEdit4Exit();
            Poe("BASE_CALCULO", 5000);
            Poe("ALIQUOTA", 0.1);
            janela->DBEdit2Exit();
            janela->B_Grava->click();
            EXPECT_FALSE(janela->isVisible()) << roteiro.texts().join(u" | "_s).toStdString();
            return int(QDialog::Accepted);
        });
        detalhe->b_add_tributacao->click();
    });
    EXPECT_EQ(Linhas(), kAutomatica + u" 6:M:1101.0:300.00:11.00:33.00:0:-:0 14:M:1101.0:5000.00:0.10:5.00:1:-:0"_s);
}

// A stored CSRF line (fixed 4,65 %, code 5952) opened by "Modifica": its type, code and rate
// locked, the base open. A new base unchecks a released value and makes it rate x base; a value
// released and typed stays while the base and rate stay; unchecking makes it again. After the
// post the entry date's edit follows the system's cost date.
TEST_F(OutraTributacaoJanela, AStoredLineIsChangedWithItsTypeAndCodeLocked)
{
    GuardaLinha(12, 100, 4.65, 9.99, 12722, "M", 1);
    NoDetalhe(12722, [&] {
        NaAbaImpostos();
        ASSERT_EQ(linha().recordCount(), 1);
        EXPECT_TRUE(detalhe->b_modifica_tributacao->isEnabled());
        EXPECT_TRUE(detalhe->b_del_tributacao->isEnabled());
        roteiro.onModal([&](QDialog&) {
            platform::Query& q = linha();
            EXPECT_EQ(q.state(), platform::DatasetState::Edit);
            EXPECT_EQ(q.field(u"CODIGO_RETENCAO"_s).asString(), u"5952"_s);
            EXPECT_TRUE(janela->PanelCodigoRetencao->isVisible());
            for (QWidget* w : {static_cast<QWidget*>(janela->DBEdit4), static_cast<QWidget*>(janela->DBEdit5),
                               static_cast<QWidget*>(janela->b_imposto), static_cast<QWidget*>(janela->b_CodigoRetencao),
                               static_cast<QWidget*>(janela->DBEdit2)})
                EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
            EXPECT_TRUE(janela->DBEdit1->isEnabled());
            // Released: the typed value stays while the base is left as it was.
            EXPECT_TRUE(janela->chkLiberadoImposto->isChecked());
            EXPECT_FALSE(janela->DBEdit3->isReadOnly());
            EXPECT_DOUBLE_EQ(q.field(u"IMPOSTO_CREDITADO"_s).asFloat(), 9.99);
            janela->DBEdit1Exit();
            EXPECT_DOUBLE_EQ(q.field(u"IMPOSTO_CREDITADO"_s).asFloat(), 9.99);
            // A new base unchecks the box and makes the value.
            Poe("BASE_CALCULO", 200);
            janela->DBEdit1Exit();
            EXPECT_FALSE(janela->chkLiberadoImposto->isChecked());
            EXPECT_TRUE(janela->DBEdit3->isReadOnly());
            EXPECT_DOUBLE_EQ(q.field(u"IMPOSTO_CREDITADO"_s).asFloat(), 9.3);
            // Released again and typed; unchecking makes it again at once.
            janela->chkLiberadoImposto->click();
            EXPECT_EQ(q.field(u"LIBERADO_IMPOSTO_CREDITADO"_s).asInteger(), 1);
            Poe("IMPOSTO_CREDITADO", 8);
            janela->chkLiberadoImposto->click();
            EXPECT_EQ(q.field(u"LIBERADO_IMPOSTO_CREDITADO"_s).asInteger(), 0);
            EXPECT_DOUBLE_EQ(q.field(u"IMPOSTO_CREDITADO"_s).asFloat(), 9.3);
            // The system takes over the costs after the note's entry: its date is no longer typed.
            EXPECT_TRUE(detalhe->DBDateEdit1->isEnabled());
            banco().execute(u"UPDATE tulva.config_tulva SET data_sistema_custo_ne = current_date"_s);
            janela->B_Grava->click();
            EXPECT_FALSE(detalhe->DBDateEdit1->isEnabled());
            EXPECT_FALSE(janela->isVisible()) << roteiro.texts().join(u" | "_s).toStdString();
            return int(QDialog::Accepted);
        });
        detalhe->b_modifica_tributacao->click();
    });
    EXPECT_EQ(Linhas(), kAutomatica + u" 12:M:1101.0:200.00:4.65:9.30:0:12722:0"_s);
}

// The commands by the line and the note: an automatic line neither changed nor deleted; a closed
// or cancelled note's typed line changed but not deleted, the window then only showing it (no
// save, every box and lookup locked). A typed line of an open note is deleted after the question.
TEST_F(OutraTributacaoJanela, TheCommandsAndTheWindowFollowTheLineAndTheNote)
{
    GuardaLinha(6, 100, 11, 11, QVariant(), "A");
    NoDetalhe(12722, [&] {
        NaAbaImpostos();
        ASSERT_EQ(linha().recordCount(), 1);
        EXPECT_FALSE(detalhe->b_modifica_tributacao->isEnabled());
        EXPECT_FALSE(detalhe->b_del_tributacao->isEnabled());
    });
    banco().execute(u"UPDATE tulva_mat.tributacao_entrada SET origem = 'M' WHERE sequencial_nota_entrada = 12722 AND codigo_tipo_imposto = 6"_s);
    for (const char* situacao : {"F", "C"}) {
        SCOPED_TRACE(situacao);
        banco().execute(u"UPDATE tulva_mat.nota_entrada SET situacao = :s WHERE sequencial_nota_entrada = 12722"_s,
                        {{u"s"_s, QString::fromLatin1(situacao)}});
        console->btnLocalizaClick();
        NoDetalhe(12722, [&] {
            NaAbaImpostos();
            EXPECT_TRUE(detalhe->b_modifica_tributacao->isEnabled());
            EXPECT_FALSE(detalhe->b_del_tributacao->isEnabled());
            bool abriu = false;
            roteiro.onModal([&](QDialog&) {
                abriu = true;
                for (QWidget* w : {static_cast<QWidget*>(janela->B_Grava), static_cast<QWidget*>(janela->B_Novo),
                                   static_cast<QWidget*>(janela->DBEdit1), static_cast<QWidget*>(janela->DBEdit2),
                                   static_cast<QWidget*>(janela->DBEdit3), static_cast<QWidget*>(janela->DBEdit4),
                                   static_cast<QWidget*>(janela->DBEdit5), static_cast<QWidget*>(janela->b_imposto),
                                   static_cast<QWidget*>(janela->b_CodigoRetencao), static_cast<QWidget*>(janela->chkLiberadoImposto)})
                    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
                EXPECT_FALSE(janela->Grava1->isEnabled());
                return int(QDialog::Rejected);
            });
            detalhe->b_modifica_tributacaoClick();
            EXPECT_TRUE(abriu);
        });
    }
    banco().execute(u"UPDATE tulva_mat.nota_entrada SET situacao = 'A' WHERE sequencial_nota_entrada = 12722"_s);
    console->btnLocalizaClick();
    NoDetalhe(12722, [&] {
        NaAbaImpostos();
        EXPECT_TRUE(detalhe->b_del_tributacao->isEnabled());
        roteiro.answer(QMessageBox::Yes);
        detalhe->b_del_tributacao->click();
        EXPECT_EQ(linha().recordCount(), 0);
    });
    EXPECT_EQ(Linhas(), kAutomaticaVelha);
}

// A stored line whose type the note's category no longer takes: the window tells it on showing
// and opens on the line all the same.
TEST_F(OutraTributacaoJanela, AStoredTypeTheCategoryNoLongerTakesIsToldAndTheWindowStillOpens)
{
    GuardaLinha(13, 10, 1, 0.10, QVariant());
    NoDetalhe(12722, [&] {
        NaAbaImpostos();
        bool abriu = false;
        roteiro.onModal([&](QDialog& d) {
            abriu = &d == janela;
            EXPECT_EQ(roteiro.texts().join(u" | "_s), u"Atenção! Este tipo de imposto não é permitido para esta operação de entrada! "
                                                      u"Verifique o cadastro de Tipo Imposto!"_s);
            EXPECT_TRUE(janela->B_Grava->isEnabled());
            return int(QDialog::Rejected);
        });
        detalhe->b_modifica_tributacao->click();
        EXPECT_TRUE(abriu);
    });
}

// A failure in the save's unit, in the line's apply or in the regeneration after it: the window
// stays open with the line, and neither the line nor the summary's regeneration is written.
TEST_F(OutraTributacaoJanela, AFailingApplyOrRegenerationLeavesTheOldSummary)
{
    // The error the save lets out, as the libraries' error form would get it.
    test::ErrosCapturados erros;
    for (const char* condicao : {"NEW.origem = 'M'", "NEW.origem = 'A'"}) {
        SCOPED_TRACE(condicao);
        erros.limpa();
        Falha("tulva_mat.tributacao_entrada", "INSERT", condicao);
        NoDetalhe(12722, [&] {
            NaAbaImpostos();
            roteiro.onModal([&](QDialog&) {
                Poe("CODIGO_TIPO_IMPOSTO", 6);
                janela->DBEdit4Exit();
                Poe("BASE_CALCULO", 100);
                janela->DBEdit1Exit();
                janela->B_Grava->click();
                EXPECT_TRUE(erros.ultimo().contains(u"falha planejada"_s)) << erros.ultimo().toStdString();
                EXPECT_TRUE(janela->isVisible());
                EXPECT_NE(linha().state(), platform::DatasetState::Browse);
                return int(QDialog::Rejected);
            });
            detalhe->b_add_tributacao->click();
        });
        ApagaFalhas();
        EXPECT_EQ(Linhas(), kAutomaticaVelha);
    }
}

} // namespace
} // namespace tulva::test
