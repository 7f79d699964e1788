// A payable's occurrences: the complement table and the delete-order rule as tables of cases; on
// the seed "pagar", through the detail window's "Ocorrências" tab and the real occurrence dialog,
// each kind added and deleted with the title read back as the database changed it (number, bank
// number, due date, rebate), instructions undone newest first, the refusals, return mode inside
// the wizard's unit and the observation viewer.
#include "payables/detail/OcorrenciasTituloPagar.h"
#include "payables/detail/TF_Titulo_Pagar_Detalhe.h"
#include "payables/detail/TF_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "payables/detail/TF_Titulo_Pagar_Ocorrencia.h"

#include "DetalhePagarTeste.h"
#include "frame/TF_Erro.h"
#include "frame/TF_PesquisaGlobal.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/Field.h"
#include "support/Retrato.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <functional>

using namespace tulva;
using namespace tulva::payables::detail;
using namespace Qt::StringLiterals;

namespace {

// Every row of the complement table: the type's TIPO_COMPLEMENTO, COMPLEMENTO and
// CAMPO_MODIFICACAO against the edit's mask, what it is prefilled with, its state and colour.
TEST(RegrasOcorrenciaPagar, TheComplementTable)
{
    using P = PreencheComplemento;
    using C = CorComplemento;
    struct Caso {
        const char* tipo;
        int complemento;
        const char* campo;
        const char* mascara;
        bool semSeparadores;
        P preenche;
        bool habilitado;
        C cor;
    };
    const Caso casos[] = {
        {"D", 1, "", "99/99/0000", true, P::Nada, true, C::Janela},
        {"d", 1, "U", "99/99/0000", true, P::Nada, true, C::Janela}, // the date wins over the field
        {"C", 1, "U", "", false, P::NumeroTitulo, true, C::Janela},
        {"C", 1, "r", "", false, P::NumeroTituloBanco, true, C::Janela},
        {"C", 1, "G", "", false, P::Ponto, false, C::FaceBotao},
        {"C", 1, "", "", false, P::Nada, true, C::Janela},
        {"V", 1, "", "", false, P::Ponto, false, C::Janela},
        {"N", 1, "A", "", false, P::Nada, true, C::Janela}, // another kind: free text
        {"", 1, "", "", false, P::Nada, true, C::Janela},
        {"C", 0, "U", "", false, P::Ponto, false, C::Menu}, // no complement asked
        {"D", 0, "", "", false, P::Ponto, false, C::Menu},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + "/" + std::to_string(c.complemento) + "/" + c.campo);
        const ComplementoOcorrencia r = ComplementoDoTipo(QString::fromLatin1(c.tipo), c.complemento, QString::fromLatin1(c.campo));
        EXPECT_EQ(r.mascara, QString::fromLatin1(c.mascara));
        EXPECT_EQ(r.semSeparadores, c.semSeparadores);
        EXPECT_EQ(r.preenche, c.preenche);
        EXPECT_EQ(r.habilitado, c.habilitado);
        EXPECT_EQ(r.cor, c.cor);
    }
    // A date typed as 15/03/2024 is stored as its eight digits; other kinds as typed.
    EXPECT_EQ(ComplementoDigitado(ComplementoDoTipo(u"D"_s, 1, {}), u"15/03/2024"_s), u"15032024"_s);
    EXPECT_EQ(ComplementoDigitado(ComplementoDoTipo(u"D"_s, 1, {}), u"//"_s), QString()); // the empty mask
    EXPECT_EQ(ComplementoDigitado(ComplementoDoTipo(u"C"_s, 1, u"U"_s), u"NF/12"_s), u"NF/12"_s);
}

TEST(RegrasOcorrenciaPagar, TheDeleteOrderRule)
{
    const QDateTime antes(QDate(2026, 5, 1), QTime(8, 0)), depois(QDate(2026, 5, 1), QTime(9, 0));
    struct Caso {
        bool instrucao;
        std::optional<MarcaOcorrencia> ultima;
        MarcaOcorrencia desta;
        bool permitida;
    };
    const Caso casos[] = {
        {true, MarcaOcorrencia{depois, 2}, {depois, 2}, true},  // the latest instruction goes
        {true, MarcaOcorrencia{depois, 2}, {antes, 1}, false},  // an older one waits
        {true, MarcaOcorrencia{depois, 2}, {depois, 1}, false}, // the same second: the lower key waits
        {true, std::nullopt, {antes, 1}, true},                 // nothing newer to wait for
        {false, MarcaOcorrencia{depois, 2}, {antes, 1}, true},  // a plain occurrence goes any time
    };
    for (const Caso& c : casos) EXPECT_EQ(ExclusaoNaOrdem(c.instrucao, c.ultima, c.desta), c.permitida);
}

class OcorrenciasPagar : public test::DetalhePagarTeste {
public:
    platform::Query& oc() { return *d().Q_HistoricoOcorrencia; }
    TF_Titulo_Pagar_Detalhe_Ocorrencia& dlg() { return *d().F_Titulo_Pagar_Detalhe_Ocorrencia; }
    QVariant titulo(const char* coluna, double chave)
    {
        return sql(u"SELECT %1 FROM tulva_fin.titulo_pagar WHERE sequencial_titulo_pagar = :t"_s.arg(QString::fromLatin1(coluna)),
                   {{u"t"_s, chave}});
    }
    QVariant linha(const char* coluna) { return d().Q_TituloPagar->field(QString::fromLatin1(coluna)).value(); }
    int ocorrencias(double chave)
    {
        return sql(u"SELECT count(*) FROM tulva_fin.historico_ocorrencia WHERE sequencial_titulo_pagar = :t"_s, {{u"t"_s, chave}}).toInt();
    }
    // The list's "&Altera" on one title with the "Ocorrências" tab in front, `passo` running
    // while the detail is up.
    using DetalhePagarTeste::altera;
    void altera(double chave, const std::function<void()>& passo) { altera(chave, "TS_Ocorrencias", passo); }
    // "Adiciona" with the dialog: the type typed and left, `complemento` typed unless empty
    // (nullptr leaves the prefilled text), then "&Grava"; true when the dialog closed saved.
    bool adiciona(const char* tipo, const char* complemento, const std::function<void()>& confere = {})
    {
        bool gravou = false;
        ui.onModal([&, tipo, complemento](QDialog&) {
            digitaTipo(QString::fromLatin1(tipo));
            if (confere) confere();
            if (complemento) dlg().AdrockMaskEdit1->setText(QString::fromUtf8(complemento));
            dlg().B_Grava->click();
            gravou = !dlg().isVisible();
            return int(QDialog::Rejected);
        });
        d().B_AdicionaOcorrencia->click();
        // The next instruction is created later than every one before it.
        banco().execute(u"UPDATE tulva_fin.historico_ocorrencia SET data_criacao = data_criacao - interval '1 minute'"
                        " WHERE sequencial_titulo_pagar = :t"_s,
                        {{u"t"_s, linha("SEQUENCIAL_TITULO_PAGAR")}});
        d().ReabreOcorrencias();
        return gravou;
    }
    // The type typed into the dialog's field and the field left.
    void digitaTipo(const QString& tipo)
    {
        dlg().DBEdit1->setFocus();
        dlg().DBEdit1->selectAll();
        QTest::keyClicks(dlg().DBEdit1, tipo);
        dlg().DBEdit1->runExit();
    }
    void exclui(double id, bool pergunta = true)
    {
        ASSERT_TRUE(oc().locate(u"ID_HISTORICO_OCORRENCIA"_s, id)) << id;
        if (pergunta) ui.answer(QMessageBox::Yes);
        d().B_ExcluiOcorrencia->click();
    }
    double idDe(int tipo)
    {
        return sql(u"SELECT max(id_historico_ocorrencia) FROM tulva_fin.historico_ocorrencia"
                   " WHERE sequencial_titulo_pagar = :t AND id_ocorrencia_pagar = :o"_s,
                   {{u"t"_s, linha("SEQUENCIAL_TITULO_PAGAR")}, {u"o"_s, tipo}})
            .toDouble();
    }
    int linhasClausulaIn() { return sql(u"SELECT count(*) FROM tulva.clausula_in"_s).toInt(); }
};

// Title 15001 (number NF-15001, bank number 15001, no rebate): a new number, a new bank number, a
// new due date and a rebate, each stored by the database and read back into the window's row
// without writing it; a note without complement; then the instructions deleted newest first,
// each giving back what it replaced, the oldest refused while newer ones stand.
TEST_F(OcorrenciasPagar, EachKindIsAddedAndDeletedWithTheTitleReadBack)
{
    const QDate vencimento = titulo("data_vencimento", 15001).toDate();
    const int clausulas = linhasClausulaIn();
    altera(15001, [&] {
        EXPECT_TRUE(d().B_AdicionaOcorrencia->isEnabled());
        // "U": opens with the current number, overwritten with the new one.
        EXPECT_TRUE(adiciona("154", "NF-15001-A", [&] {
            EXPECT_EQ(dlg().AdrockMaskEdit1->text(), u"NF-15001"_s);
            EXPECT_EQ(oc().field(u"DESCRICAO_OCORRENCIA"_s).asString(), u"ALTERA NUMERO DO TITULO"_s);
            EXPECT_EQ(oc().field(u"DATA"_s).value().toDate(), QDate::currentDate());
            EXPECT_FALSE(dlg().DBDateEdit1->isEnabled());
            test::SalvaRetrato(dlg(), u"titulo_pagar_ocorrencia.png"_s);
        })) << ui.texts().join(u"|"_s).toStdString();
        EXPECT_EQ(titulo("numero_titulo", 15001).toString(), u"NF-15001-A"_s);
        EXPECT_EQ(linha("NUMERO_TITULO").toString(), u"NF-15001-A"_s);
        EXPECT_FALSE(d().Q_TituloPagar->updatesPending()); // read back, nothing to write
        EXPECT_EQ(linhasClausulaIn(), clausulas);          // and no selection row stored for it
        EXPECT_EQ(sql(u"SELECT usuario = tulva.usuario_banco() AND data_criacao IS NOT NULL FROM tulva_fin.historico_ocorrencia"
                      " WHERE id_historico_ocorrencia = :i"_s,
                      {{u"i"_s, idDe(154)}})
                      .toBool(),
                  true);
        // The header is locked again after the refresh.
        EXPECT_FALSE(d().DBEdit1->isEnabled());
        EXPECT_FALSE(d().DBEdit7->isEnabled());

        // "R": the bank number.
        EXPECT_TRUE(adiciona("155", "BB-77", [&] { EXPECT_EQ(dlg().AdrockMaskEdit1->text(), u"15001"_s); }));
        EXPECT_EQ(titulo("numero_titulo_banco", 15001).toString(), u"BB-77"_s);
        EXPECT_EQ(linha("NUMERO_TITULO_BANCO").toString(), u"BB-77"_s);

        // A date: typed as dd/mm/yyyy, stored as its eight digits, the due date moved.
        EXPECT_TRUE(adiciona("156", "15/03/2030"));
        EXPECT_EQ(sql(u"SELECT complemento FROM tulva_fin.historico_ocorrencia WHERE id_historico_ocorrencia = :i"_s,
                      {{u"i"_s, idDe(156)}})
                      .toString(),
                  u"15032030"_s);
        EXPECT_EQ(titulo("data_vencimento", 15001).toDate(), QDate(2030, 3, 15));
        EXPECT_EQ(linha("DATA_VENCIMENTO").toDate(), QDate(2030, 3, 15));

        // The rebate: ABATIMENTO and the updated value read back.
        EXPECT_TRUE(adiciona("151", "25.5"));
        EXPECT_DOUBLE_EQ(titulo("abatimento", 15001).toDouble(), 25.5);
        EXPECT_DOUBLE_EQ(linha("ABATIMENTO").toDouble(), 25.5);
        EXPECT_DOUBLE_EQ(linha("VALOR_ATUALIZADO").toDouble(),
                         sql(u"SELECT tulva_fin_pkg_titulo_pagar.valor_atualizado(15001, CAST(current_date AS timestamp))"_s).toDouble());

        // A date the database cannot apply: refused with its reason, nothing stored or changed.
        QString erro;
        ui.onModal([&](QDialog&) {
            digitaTipo(u"156"_s);
            dlg().AdrockMaskEdit1->setText(u"31/02/2031"_s);
            ui.onModal([&](QDialog& j) {
                if (auto* f = qobject_cast<frame::TF_Erro*>(&j)) erro = f->L_Mensagem->text();
                return int(QDialog::Accepted);
            });
            dlg().B_Grava->click();
            EXPECT_TRUE(dlg().isVisible());
            return int(QDialog::Rejected);
        });
        d().B_AdicionaOcorrencia->click();
        EXPECT_TRUE(erro.contains(u"Complemento \"31022031\" não é uma data válida."_s)) << erro.toStdString();
        EXPECT_EQ(ocorrencias(15001), 4);
        EXPECT_EQ(titulo("data_vencimento", 15001).toDate(), QDate(2030, 3, 15));
        EXPECT_EQ(linha("DATA_VENCIMENTO").toDate(), QDate(2030, 3, 15));

        // No complement asked: "." with the edit locked; the check then passes.
        EXPECT_TRUE(adiciona("159", nullptr, [&] {
            EXPECT_EQ(dlg().AdrockMaskEdit1->text(), u"."_s);
            EXPECT_FALSE(dlg().AdrockMaskEdit1->isEnabled());
        }));
        EXPECT_EQ(oc().recordCount(), 5);

        // The oldest instruction first: refused, nothing changed.
        exclui(idDe(154));
        EXPECT_EQ(ultima(), u"Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados do titulo devem ser "
                            "excluídas de acordo com a ordem de criação das mesmas, a última criada deverá ser a primeira a ser excluída."_s);
        EXPECT_EQ(ocorrencias(15001), 5);
        EXPECT_EQ(titulo("numero_titulo", 15001).toString(), u"NF-15001-A"_s);

        // A plain occurrence goes any time; the instructions newest first, each undone.
        exclui(idDe(159));
        EXPECT_EQ(ocorrencias(15001), 4);
        exclui(idDe(151));
        EXPECT_DOUBLE_EQ(titulo("abatimento", 15001).toDouble(), 0);
        EXPECT_DOUBLE_EQ(linha("ABATIMENTO").toDouble(), 0);
        exclui(idDe(156));
        EXPECT_EQ(titulo("data_vencimento", 15001).toDate(), vencimento);
        EXPECT_EQ(linha("DATA_VENCIMENTO").toDate(), vencimento);
        exclui(idDe(155));
        EXPECT_EQ(titulo("numero_titulo_banco", 15001).toString(), u"15001"_s);
        exclui(idDe(154));
        EXPECT_EQ(titulo("numero_titulo", 15001).toString(), u"NF-15001"_s);
        EXPECT_EQ(linha("NUMERO_TITULO").toString(), u"NF-15001"_s);
        EXPECT_EQ(ocorrencias(15001), 0);
        EXPECT_EQ(oc().recordCount(), 0);
        EXPECT_FALSE(d().Q_TituloPagar->updatesPending());
        EXPECT_EQ(linhasClausulaIn(), clausulas);
    });
}

// What the user typed on an open title is saved before the occurrence: the read-back then keeps
// it instead of forgetting it.
TEST_F(OcorrenciasPagar, AnOpenTitlesTypedChangesAreSavedBeforeTheOccurrence)
{
    altera(15001, [&] {
        d().Q_TituloPagar->field(u"OBSERVACAO"_s).setValue(u"CONFERIR COM O FORNECEDOR"_s);
        EXPECT_TRUE(adiciona("159", nullptr));
        EXPECT_EQ(titulo("observacao", 15001).toString(), u"CONFERIR COM O FORNECEDOR"_s);
        EXPECT_EQ(linha("OBSERVACAO").toString(), u"CONFERIR COM O FORNECEDOR"_s);
        EXPECT_EQ(ocorrencias(15001), 1);
        EXPECT_EQ(d().Q_TituloPagar->state(), platform::DatasetState::Edit);
    });
}

// Two instructions stored in the same second (DATA_CRIACAO keeps whole seconds): the key tells
// which is newer, so each deletion gives back what its instruction found.
TEST_F(OcorrenciasPagar, InstructionsOfTheSameSecondAreUndoneByTheirKeys)
{
    banco().execute(uR"(INSERT INTO tulva_fin.historico_ocorrencia (id_historico_ocorrencia, sequencial_titulo_pagar, id_ocorrencia_pagar,
                            complemento, data, usuario, data_criacao)
                        VALUES (15191, 15002, 154, 'A1', current_date, tulva.usuario_banco(), localtimestamp(0)))"_s);
    banco().execute(uR"(INSERT INTO tulva_fin.historico_ocorrencia (id_historico_ocorrencia, sequencial_titulo_pagar, id_ocorrencia_pagar,
                            complemento, data, usuario, data_criacao)
                        SELECT 15192, 15002, 154, 'A2', current_date, tulva.usuario_banco(), data_criacao
                          FROM tulva_fin.historico_ocorrencia WHERE id_historico_ocorrencia = 15191)"_s);
    ASSERT_EQ(titulo("numero_titulo", 15002).toString(), u"A2"_s);
    altera(15002, [&] {
        exclui(15191);
        EXPECT_TRUE(ultima().startsWith(u"Exclusão Não Permitida!"_s)) << ultima().toStdString();
        EXPECT_EQ(titulo("numero_titulo", 15002).toString(), u"A2"_s);
        exclui(15192);
        EXPECT_EQ(titulo("numero_titulo", 15002).toString(), u"A1"_s);
        exclui(15191);
        EXPECT_EQ(titulo("numero_titulo", 15002).toString(), u"NF-15002"_s);
        EXPECT_EQ(linha("NUMERO_TITULO").toString(), u"NF-15002"_s);
    });
}

// The refusals: a type open only to another user neither listed by the lookup nor accepted typed
// or posted; an empty complement; the entry note's automatic "(CVF)" row, the logistics
// occurrence's row, and a user without the right to delete.
TEST_F(OcorrenciasPagar, RefusalsLeaveTheRowsAsTheyWere)
{
    altera(15010, [&] {
        ASSERT_EQ(oc().recordCount(), 2);
        bool correu = false;
        ui.onModal([&](QDialog&) {
            correu = true;
            // The lookup lists the types the user may use only.
            QStringList listados;
            ui.onModal([&](QDialog& p) {
                auto& pesquisa = static_cast<frame::TF_PesquisaGlobal&>(p);
                pesquisa.B_PesquisaClick();
                for (pesquisa.Query->first(); !pesquisa.Query->eof(); pesquisa.Query->next())
                    listados << pesquisa.Query->field(1).asString();
                pesquisa.Query->locate(u"Código"_s, 157);
                return int(QDialog::Accepted);
            });
            dlg().b_ocorrencia->click();
            EXPECT_FALSE(listados.contains(u"160"_s));
            EXPECT_TRUE(listados.contains(u"154"_s));
            EXPECT_EQ(oc().field(u"ID_OCORRENCIA_PAGAR"_s).value().toInt(), 157);
            // "G": "." in a locked edit.
            EXPECT_EQ(dlg().AdrockMaskEdit1->text(), u"."_s);
            EXPECT_FALSE(dlg().AdrockMaskEdit1->isEnabled());
            // Typed: refused on leaving it.
            EXPECT_THROW(digitaTipo(u"160"_s), platform::Abort);
            const QString semPermissao = u"Operação não permitida! Usuário: \"%1\", não tem permissão na oocorrencia a pagar: "
                                         "\"BLOQUEIO DIRETORIA\".  Por favor, verifique!"_s.arg(sql(u"SELECT tulva.usuario_banco()"_s).toString());
            EXPECT_EQ(ultima(), semPermissao);
            // And on saving it.
            oc().field(u"COMPLEMENTO"_s).setValue(u"X"_s);
            dlg().B_Grava->click();
            EXPECT_EQ(ultima(), semPermissao);
            EXPECT_TRUE(dlg().isVisible());
            // An empty complement.
            digitaTipo(u"154"_s);
            dlg().AdrockMaskEdit1->clear();
            dlg().B_Grava->click();
            EXPECT_EQ(ultima(), u"Por Favor informe o Complemento!"_s);
            EXPECT_TRUE(dlg().isVisible());
            return int(QDialog::Rejected);
        });
        d().B_AdicionaOcorrencia->click();
        EXPECT_TRUE(correu);
        EXPECT_EQ(ocorrencias(15010), 2);

        const int perguntas = ui.modalRuns();
        exclui(15124, false);
        EXPECT_EQ(ultima(), u"Operação não Permitida. A Ocorrência foi gerada automaticamente conforme Regra de Vencimento em dias "
                            "Fixo. Por favor verifique."_s)
            << ui.texts().join(u"|"_s).toStdString();
        exclui(15125, false);
        EXPECT_EQ(ultima(), u"Operação não permitida! A Ocorrência pertence a Ocorrência de Logística (1512). Por favor, efetue a "
                            "exclusão pela tela de Ocorrência de Logística."_s);
        banco().execute(u"UPDATE tulva_rh.funcionario SET permite_excluir_ocorrencia = 0 WHERE codigo_funcionario = 1501"_s);
        exclui(15124, false);
        EXPECT_EQ(ultima(), u"Usuário não possui permissão para excluir a Ocorrência !"_s);
        EXPECT_EQ(ui.modalRuns(), perguntas);
        EXPECT_EQ(ocorrencias(15010), 2);
    });
}

// Return mode: a deletion written at once in a savepoint of the wizard's unit (the instruction
// undone at once), an addition through the dialog's unit; the wizard's conclusion keeps both,
// its cancel gives the row and the title back.
TEST_F(OcorrenciasPagar, ReturnModeIsKeptOrUndoneWithTheWizard)
{
    banco().execute(uR"(INSERT INTO tulva_fin.historico_ocorrencia (id_historico_ocorrencia, sequencial_titulo_pagar, id_ocorrencia_pagar,
                            complemento, data, usuario, data_criacao)
                        VALUES (15190, 15001, 154, 'NOVO-1', current_date, tulva.usuario_banco(), localtimestamp(0) - interval '1 hour'))"_s);
    ASSERT_EQ(titulo("numero_titulo", 15001).toString(), u"NOVO-1"_s);
    for (const bool conclui : {false, true}) {
        SCOPED_TRACE(conclui ? "concluded" : "cancelled");
        lista = std::make_unique<payables::titles::TF_Titulo_Pagar>();
        lista->utiliza_devolucao = 1; // as the goods-return wizard holds the list
        lista->v_EmpresaDevolucao = 1;
        lista->v_ClienteDevolucao = 1501;
        lista->v_ValorDevolucao = 1000;
        banco().exec(u"SAVEPOINT assistente"_s);
        altera(15001, [&] {
            exclui(15190, false);
            EXPECT_EQ(sql(u"SELECT count(*) FROM tulva_fin.historico_ocorrencia WHERE id_historico_ocorrencia = 15190"_s).toInt(), 0);
            EXPECT_EQ(titulo("numero_titulo", 15001).toString(), u"NF-15001"_s);
            EXPECT_EQ(linha("NUMERO_TITULO").toString(), u"NF-15001"_s);
            EXPECT_FALSE(oc().updatesPending());
            EXPECT_TRUE(adiciona("155", "BB-9")) << ui.texts().join(u"|"_s).toStdString();
            EXPECT_EQ(titulo("numero_titulo_banco", 15001).toString(), u"BB-9"_s);
        });
        banco().exec(conclui ? u"RELEASE SAVEPOINT assistente"_s : u"ROLLBACK TO SAVEPOINT assistente"_s);
        EXPECT_EQ(titulo("numero_titulo", 15001).toString(), conclui ? u"NF-15001"_s : u"NOVO-1"_s);
        EXPECT_EQ(titulo("numero_titulo_banco", 15001).toString(), conclui ? u"BB-9"_s : u"15001"_s);
        EXPECT_EQ(ocorrencias(15001), conclui ? 1 : 1);
        EXPECT_EQ(sql(u"SELECT count(*) FROM tulva_fin.historico_ocorrencia WHERE id_historico_ocorrencia = 15190"_s).toInt(),
                  conclui ? 0 : 1);
    }
}

// The viewer opens from the "Descrição" column only, with the row's first 250 characters.
TEST_F(OcorrenciasPagar, TheViewerOpensFromTheDescriptionColumn)
{
    banco().execute(u"UPDATE tulva_fin.historico_ocorrencia SET observacao = repeat('x', 300) WHERE id_historico_ocorrencia = 15125"_s);
    altera(15010, [&] {
        ASSERT_TRUE(oc().locate(u"ID_HISTORICO_OCORRENCIA"_s, 15125));
        const QModelIndex linhaAtual = d().DBGrid4->currentIndex();
        const int antes = ui.modalRuns();
        QString mostrado;
        ui.onModal([&](QDialog& v) {
            auto* visor = dynamic_cast<TF_Titulo_Pagar_Ocorrencia*>(&v);
            EXPECT_NE(visor, nullptr);
            if (visor) {
                mostrado = visor->mObservacao->toPlainText();
                EXPECT_TRUE(visor->mObservacao->isReadOnly());
                EXPECT_EQ(visor->windowTitle(), u"Observação"_s);
            }
            return int(QDialog::Rejected);
        });
        emit d().DBGrid4->clicked(d().DBGrid4->model()->index(linhaAtual.isValid() ? linhaAtual.row() : 0, 6));
        EXPECT_EQ(ui.modalRuns(), antes); // "Observação" itself opens nothing
        emit d().DBGrid4->clicked(d().DBGrid4->model()->index(linhaAtual.isValid() ? linhaAtual.row() : 0, 4));
        EXPECT_EQ(ui.modalRuns(), antes + 1);
        EXPECT_EQ(mostrado, QString(250, u'x'));
    });
}

} // namespace
