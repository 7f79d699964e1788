// The header's expense-contract instalment, sales-commission closing and return bulletins
// headless on real PostgreSQL through the detail window, seed contrato_boletim_nota_entrada: the
// contract typed and looked up (another supplier's refused, one only other notes' instalments
// keep kept without description), the instalment looked up and typed with its value in the
// Brazilian form, the due date against the entry; F3 only while the closing's button is enabled;
// the commission closings typed and offered; bulletins linked and unlinked, each with the note's
// new totals stored in the same unit, a failing save leaving neither, a bulletin without items
// refused, the card-paid order forcing the refund.
#include "JanelaItemEntradaSupport.h"

#include "entry_notes/detail/ContratoBoletimDetalhe.h"
#include "entry_notes/detail/VinculosCabecalhoDetalhe.h"
#include "frame/TF_PesquisaGlobal5.h"
#include "platform/Abort.h"
#include "platform/DBControls.h"
#include "support/Retrato.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QTest>

using namespace Qt::StringLiterals;

namespace tulva::test {
namespace {

namespace d = entry_notes::detail;

class ContratoBoletimJanela : public JanelaItemEntrada {
protected:
    static void SetUpTestSuite()
    {
        JanelaItemEntrada::SetUpTestSuite();
        SemeiaSeFaltar(biblioteca->banco(), "contrato_boletim_nota_entrada",
                       u"SELECT count(*) FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = 16201"_s);
    }
    void TearDown() override
    {
        auto dono = TestDatabase::instance().connectAdmin();
        dono->execute(u"DROP TRIGGER IF EXISTS falha_teste ON tulva_mat.nota_entrada"_s);
        dono->execute(u"DROP FUNCTION IF EXISTS tulva_mat.falha_teste()"_s);
        banco().execute(u"UPDATE tulva_ven.boletim_ocorrencia_dev SET sequencial_nota_entrada = NULL, nota_entrada = 0 "
                        "WHERE sequencial_nota_entrada = 16204"_s);
        banco().execute(u"UPDATE tulva_mat.nota_entrada SET total_produtos = 0, valor_total = 0, data_emissao = NULL, "
                        "regra_financeira_devolucao = NULL WHERE sequencial_nota_entrada = 16204"_s);
        JanelaItemEntrada::TearDown();
    }
    platform::Query& Nota() { return console->Q_Nota_Entrada(); }
    // The value put in the note's field, shown in its edit, the exit run; the messages it gave.
    QStringList Sai(platform::DataAware* edit, const QString& coluna, const QVariant& v, const std::function<void()>& saida)
    {
        platform::Query& n = Nota();
        if (!n.editing()) n.edit();
        n.field(coluna).setValue(v);
        if (edit) edit->reload();
        const qsizetype vistas = roteiro.texts().size();
        try {
            saida();
        } catch (const platform::Abort&) {
        }
        return roteiro.texts().mid(vistas);
    }
    // The next lookup: its first column's values into `vistos`, the row of `escolhe` chosen (a
    // null one: cancelled).
    void Pesquisa(QStringList* vistos, const QVariant& escolhe, QStringList* valores = nullptr, const char* coluna = nullptr)
    {
        roteiro.onModal([=](QDialog& dlg) {
            auto* p = qobject_cast<frame::TF_PesquisaGlobal5*>(&dlg);
            EXPECT_NE(p, nullptr);
            if (!p) return int(QDialog::Rejected);
            for (p->Query->first(); !p->Query->eof(); p->Query->next()) {
                if (vistos) *vistos << p->Query->field(0).asString();
                if (valores) *valores << p->Query->field(QString::fromLatin1(coluna)).asString();
            }
            if (platform::isNull(escolhe) || !p->Query->locate(p->Query->fieldNames().first(), escolhe)) return int(QDialog::Rejected);
            return int(QDialog::Accepted);
        });
    }
    QVariant Banco(const QString& sql) { return banco().scalar(sql); }
};

TEST_F(ContratoBoletimJanela, TheTypedContractIsCheckedAndAnotherSuppliersRefused)
{
    const struct {
        const char* caso;
        QVariant contrato;
        QStringList mensagens;
        QVariant id;       // what stays in ID_CONTRATO
        QString descricao; // DESCRICAO_CONTRATO after the exit
    } casos[] = {
        {"the supplier's, with instalments open", 16201, {}, 16201, u"Locação de câmara fria"_s},
        {"only another note's instalment open: kept, no description", 16203, {}, 16203, {}},
        {"another supplier's", 16202, {d::kMsgContratoOutroFornecedor}, {}, {}},
        {"unknown: kept, no description", 99999, {}, 99999, {}},
        {"empty: the instalment cleared too", {}, {}, {}, {}},
    };
    NoDetalhe(16201, [&] {
        for (const auto& c : casos) {
            SCOPED_TRACE(c.caso);
            Nota().edit();
            Nota().field(u"SEQUENCIAL_TITULO_PAGAR"_s).setValue(16201);
            Nota().field(u"NUMERO_TITULO"_s).setValue(u"CT16201-1"_s);
            EXPECT_EQ(Sai(detalhe->edtContrato, u"ID_CONTRATO"_s, c.contrato, [&] { detalhe->edtContratoExit(); }), c.mensagens);
            EXPECT_EQ(Nota().field(u"ID_CONTRATO"_s).value().toString(), c.id.toString());
            EXPECT_EQ(Nota().field(u"DESCRICAO_CONTRATO"_s).asString(), c.descricao);
            const bool limpo = !c.mensagens.isEmpty() || platform::isNull(c.contrato);
            EXPECT_EQ(Nota().field(u"SEQUENCIAL_TITULO_PAGAR"_s).isNull(), limpo);
            EXPECT_EQ(Nota().field(u"NUMERO_TITULO"_s).isNull(), limpo);
        }
        // Without a supplier the contract is emptied after the warning, by the exit and the lookup.
        Nota().field(u"CODIGO_FORNECEDOR"_s).setValue(QVariant());
        EXPECT_EQ(Sai(detalhe->edtContrato, u"ID_CONTRATO"_s, 16201, [&] { detalhe->edtContratoExit(); }),
                  QStringList{d::kMsgInformeFornecedorContrato});
        EXPECT_TRUE(Nota().field(u"ID_CONTRATO"_s).isNull());
        EXPECT_EQ(Sai(detalhe->edtContrato, u"ID_CONTRATO"_s, 16201, [&] { detalhe->btnContratoClick(); }),
                  QStringList{d::kMsgInformeFornecedorContrato});
        EXPECT_TRUE(Nota().field(u"ID_CONTRATO"_s).isNull());
    });
    // A closed note's contract is not checked.
    NoDetalhe(16203, [&] {
        EXPECT_TRUE(Sai(detalhe->edtContrato, u"ID_CONTRATO"_s, 16202, [&] { detalhe->edtContratoExit(); }).isEmpty());
        EXPECT_EQ(Nota().field(u"ID_CONTRATO"_s).asInteger(), 16202);
    });
}

TEST_F(ContratoBoletimJanela, TheLookupsOfferTheOpenContractsAndInstalmentsAndCopyTheChosenOne)
{
    // The pending value over the open titles no other note settles; the note's own counts.
    const struct {
        int nota;
        QStringList contratos, pendentes;
    } ofertas[] = {
        {16201, {u"16201"_s}, {u"2.000,00"_s}},
        {16202, {u"16201"_s}, {u"3.000,00"_s}},
        {16203, {u"16201"_s, u"16203"_s}, {u"2.000,00"_s, u"750,00"_s}},
    };
    for (const auto& o : ofertas) {
        SCOPED_TRACE(o.nota);
        const platform::Result r = banco().exec(d::SqlContratosOfertados(), {{u"codigo_fornecedor"_s, 4081},
                                                                             {u"sequencial_nota_entrada"_s, o.nota}});
        QStringList contratos, pendentes;
        for (int i = 0; i < r.rowCount(); ++i) {
            contratos << r.value(i, 0).toString();
            pendentes << r.value(i, 4).toString();
        }
        EXPECT_EQ(contratos, o.contratos);
        EXPECT_EQ(pendentes, o.pendentes);
    }
    NoDetalhe(16201, [&] {
        platform::Query& n = Nota();
        // The category's exit shows the group and marks the note as an expense contract's.
        detalhe->DBEdit28Exit();
        EXPECT_EQ(detalhe->contrato_despesa, 1);
        EXPECT_TRUE(detalhe->grbContratoDespesas->isVisibleTo(detalhe));
        EXPECT_TRUE(detalhe->PnlContaCorrente->isVisibleTo(detalhe)) << "the category checks the sales commission";
        // The instalment's lookup needs the contract first.
        EXPECT_EQ(Sai(nullptr, u"ID_CONTRATO"_s, QVariant(), [&] { detalhe->btnParcelaClick(); }),
                  QStringList{d::kMsgContratoAntesDaParcela});
        QStringList vistos;
        Pesquisa(&vistos, 16201);
        detalhe->btnContrato->click();
        EXPECT_EQ(vistos, QStringList{u"16201"_s});
        EXPECT_EQ(n.field(u"ID_CONTRATO"_s).asInteger(), 16201);
        EXPECT_EQ(n.field(u"DESCRICAO_CONTRATO"_s).asString(), u"Locação de câmara fria"_s);

        // Latest due date first; the settled title and another note's are not offered.
        vistos.clear();
        QStringList valores;
        Pesquisa(&vistos, 16202, &valores, "Valor");
        detalhe->btnParcela->click();
        EXPECT_EQ(vistos, (QStringList{u"16202"_s, u"16201"_s}));
        EXPECT_EQ(valores, (QStringList{u"1.000,00"_s, u"1.000,00"_s}));
        EXPECT_EQ(n.field(u"SEQUENCIAL_TITULO_PAGAR"_s).asInteger(), 16202);
        EXPECT_EQ(n.field(u"NUMERO_TITULO"_s).asString(), u"CT16201-2"_s);
        EXPECT_DOUBLE_EQ(n.field(u"VALOR_TITULO"_s).asFloat(), 1000.00);
        EXPECT_EQ(n.field(u"VENCIMENTO_PARCELA"_s).value().toDate(), QDate::currentDate().addDays(40));
        EXPECT_EQ(detalhe->txtValor->text(), u"1.000,00"_s);
        SalvaRetrato(*detalhe->grbContratoDespesas, u"contrato-despesa-nota-entrada.png"_s);

        // Typed by number: an open one copies, another note's or an unknown one changes nothing.
        n.field(u"SEQUENCIAL_TITULO_PAGAR"_s).setValue(QVariant());
        EXPECT_TRUE(Sai(detalhe->edtParcela, u"NUMERO_TITULO"_s, u"CT16201-1"_s, [&] { detalhe->edtParcelaExit(); }).isEmpty());
        EXPECT_EQ(n.field(u"SEQUENCIAL_TITULO_PAGAR"_s).asInteger(), 16201);
        EXPECT_EQ(n.field(u"VENCIMENTO_PARCELA"_s).value().toDate(), QDate::currentDate().addDays(10));
        for (const QString& numero : {u"CT16201-4"_s, u"CT16201-9"_s}) {
            SCOPED_TRACE(numero.toStdString());
            n.field(u"SEQUENCIAL_TITULO_PAGAR"_s).setValue(QVariant());
            EXPECT_TRUE(Sai(detalhe->edtParcela, u"NUMERO_TITULO"_s, numero, [&] { detalhe->edtParcelaExit(); }).isEmpty());
            EXPECT_EQ(n.field(u"VENCIMENTO_PARCELA"_s).value().toDate(), QDate::currentDate().addDays(10));
            EXPECT_DOUBLE_EQ(n.field(u"VALOR_TITULO"_s).asFloat(), 1000.00);
        }
        // The due date: the entry day accepted, the day before refused, an empty one refused.
        const QDate entrada = n.field(u"DATA_ENTRADA"_s).value().toDate();
        const struct {
            QVariant vencimento;
            bool recusa;
        } datas[] = {{QDateTime(entrada, QTime()), false}, {QDateTime(entrada.addDays(-1), QTime()), true}, {QVariant(), true}};
        for (const auto& v : datas) {
            SCOPED_TRACE(v.vencimento.toString().toStdString());
            const QStringList m = Sai(detalhe->edtDataVencimento, u"VENCIMENTO_PARCELA"_s, v.vencimento,
                                      [&] { detalhe->edtDataVencimentoExit(); });
            EXPECT_EQ(m, v.recusa ? QStringList{d::kMsgVencimentoParcela} : QStringList());
        }
        // Without the contract the typed instalment is cleared after its warning.
        n.field(u"ID_CONTRATO"_s).setValue(QVariant());
        EXPECT_EQ(Sai(detalhe->edtParcela, u"NUMERO_TITULO"_s, u"CT16201-1"_s, [&] { detalhe->edtParcelaExit(); }),
                  QStringList{d::kMsgInformeContrato});
        EXPECT_TRUE(n.field(u"NUMERO_TITULO"_s).isNull());
        EXPECT_TRUE(n.field(u"SEQUENCIAL_TITULO_PAGAR"_s).isNull());
    });
}

TEST_F(ContratoBoletimJanela, TheCommissionClosingIsTheSuppliersRepresentativesOwnAndF3FollowsItsButton)
{
    const struct {
        const char* caso;
        int fechamento;
        QString recusa; // empty: kept
    } casos[] = {
        {"calculated, after the start", 16201, {}},
        {"not calculated", 16202, d::kMsgComissaoInvalida},
        {"before the start", 16203, d::kMsgComissaoInvalida},
        {"another supplier's representative", 16204, d::kMsgComissaoOutroFornecedor},
        {"another note's", 16205, d::kMsgComissaoInvalida},
        // The check compares with the start as stored (10:00): 8:00 of its day is refused,
        // although the lookup, comparing with the day, offers it.
        {"the start day before the hour", 16206, d::kMsgComissaoInvalida},
    };
    NoDetalhe(16201, [&] {
        detalhe->valida_comissao = true;
        for (const auto& c : casos) {
            SCOPED_TRACE(c.caso);
            const QStringList m = Sai(detalhe->DBContaCorrente, u"ID_CONTA_CORRENTE_AGENTE"_s, c.fechamento,
                                      [&] { detalhe->DBContaCorrenteExit(); });
            const platform::Field& f = Nota().field(u"ID_CONTA_CORRENTE_AGENTE"_s);
            if (c.recusa.isEmpty()) {
                EXPECT_TRUE(m.isEmpty()) << m.join(u" | "_s).toStdString();
                EXPECT_EQ(f.asInteger(), c.fechamento);
            } else {
                EXPECT_EQ(m, QStringList{c.recusa});
                EXPECT_TRUE(f.isNull());
            }
        }
        // The lookup through F3 while its button is enabled; with the button off the key opens
        // nothing and the link stays.
        detalhe->PnlContaCorrente->show();
        detalhe->SbtContaCorrente->setEnabled(true);
        QStringList vistos, valores;
        Pesquisa(&vistos, 16201, &valores, "Valor");
        QTest::keyClick(detalhe->DBContaCorrente, Qt::Key_F3);
        EXPECT_EQ(vistos, (QStringList{u"16201"_s, u"16201"_s}));
        EXPECT_EQ(valores, (QStringList{u"321,45"_s, u"60,00"_s}));
        EXPECT_EQ(Nota().field(u"ID_CONTA_CORRENTE_AGENTE"_s).asInteger(), 16201);
        detalhe->SbtContaCorrente->setEnabled(false);
        bool abriu = false;
        roteiro.onModal([&](QDialog&) {
            abriu = true;
            return int(QDialog::Rejected);
        });
        QTest::keyClick(detalhe->DBContaCorrente, Qt::Key_F3);
        EXPECT_FALSE(abriu);
        // Without a supplier the lookup is refused.
        EXPECT_EQ(Sai(nullptr, u"CODIGO_FORNECEDOR"_s, QVariant(), [&] { detalhe->SbtContaCorrenteClick(); }),
                  QStringList{d::kMsgInformeFornecedor});
    });
}

TEST_F(ContratoBoletimJanela, BulletinsAreLinkedAndUnlinkedWithTheNotesTotalsStoredTogether)
{
    const auto total = [&] {
        return Banco(u"SELECT total_produtos || '/' || valor_total FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = 16204"_s)
            .toString();
    };
    const auto vinculados = [&] {
        return Banco(u"SELECT COALESCE(string_agg(id_boletim_ocorrencia_dev || ':' || nota_entrada, ' ' ORDER BY 1), '') "
                     "FROM tulva_ven.boletim_ocorrencia_dev WHERE sequencial_nota_entrada = 16204"_s)
            .toString();
    };
    NoDetalhe(16204, [&] {
        detalhe->FsolicitarBoletimOcorrencia = 1;
        detalhe->v_atualiza_boletim = true;
        detalhe->SpeedButton8->setEnabled(true);
        detalhe->SpeedButton9->setEnabled(true);
        detalhe->HabilitaFornecedorOuCliente(1); // a return note: the participant is the customer
        // The client's open bulletins of the company and its branch's (its head office is the
        // note client's CNPJ); the first one names the client and the issue day.
        QStringList vistos;
        Pesquisa(&vistos, 16201);
        detalhe->SpeedButton8->click();
        EXPECT_TRUE(roteiro.texts().isEmpty()) << roteiro.texts().join(u" | "_s).toStdString();
        EXPECT_EQ(vistos, (QStringList{u"16201"_s, u"16202"_s, u"16204"_s, u"16205"_s}));
        EXPECT_EQ(vinculados(), u"16201:1"_s);
        EXPECT_EQ(total(), u"179.91/179.91"_s);
        EXPECT_EQ(Banco(u"SELECT data_emissao::date = current_date FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = 16204"_s)
                      .toBool(),
                  true);
        EXPECT_EQ(detalhe->Q_BO->recordCount(), 1);
        // The second adds its value.
        Pesquisa(nullptr, 16202);
        detalhe->SpeedButton8->click();
        EXPECT_EQ(vinculados(), u"16201:1 16202:1"_s);
        EXPECT_EQ(total(), u"229.91/229.91"_s);
        detalhe->GroupBox6->show(); // as the category shows it
        SalvaRetrato(*detalhe->GroupBox6, u"boletins-nota-entrada.png"_s);

        // A bulletin without items is refused before anything is written.
        Pesquisa(nullptr, 16204);
        const qsizetype vistas = roteiro.texts().size();
        detalhe->SpeedButton8->click();
        EXPECT_EQ(roteiro.texts().mid(vistas), QStringList{d::kMsgBoletimSemItens});
        EXPECT_EQ(vinculados(), u"16201:1 16202:1"_s);

        // The note's save failing: the bulletin stays open and the note's totals as they were.
        {
            auto dono = TestDatabase::instance().connectAdmin();
            dono->execute(u"CREATE FUNCTION tulva_mat.falha_teste() RETURNS trigger LANGUAGE plpgsql AS "
                          "$$ BEGIN RAISE EXCEPTION 'falha planejada'; END $$"_s);
            dono->execute(u"CREATE TRIGGER falha_teste BEFORE UPDATE ON tulva_mat.nota_entrada FOR EACH ROW "
                          "WHEN (OLD.sequencial_nota_entrada = 16204) EXECUTE FUNCTION tulva_mat.falha_teste()"_s);
        }
        Pesquisa(nullptr, 16205);
        const qsizetype antes = roteiro.texts().size();
        detalhe->SpeedButton8->click();
        const QStringList m = roteiro.texts().mid(antes);
        ASSERT_FALSE(m.isEmpty());
        EXPECT_TRUE(m.last().startsWith(d::kMsgProblemaAdicionarBoletim)) << m.join(u" | "_s).toStdString();
        EXPECT_TRUE(m.last().contains(u"falha planejada"_s)) << m.last().toStdString();
        EXPECT_EQ(vinculados(), u"16201:1 16202:1"_s);
        EXPECT_EQ(total(), u"229.91/229.91"_s);
        EXPECT_DOUBLE_EQ(Nota().field(u"TOTAL_PRODUTOS"_s).asFloat(), 229.91);
        // The unlink under the same failure: still linked, still the same totals.
        ASSERT_TRUE(detalhe->Q_BO->locate(u"ID_BOLETIM_OCORRENCIA_DEV"_s, 16201));
        roteiro.answer(QMessageBox::Yes);
        detalhe->SpeedButton9->click();
        EXPECT_TRUE(roteiro.texts().last().startsWith(d::kMsgProblemaExcluirBoletim)) << roteiro.texts().last().toStdString();
        EXPECT_EQ(vinculados(), u"16201:1 16202:1"_s);
        EXPECT_EQ(total(), u"229.91/229.91"_s);
        {
            auto dono = TestDatabase::instance().connectAdmin();
            dono->execute(u"DROP TRIGGER falha_teste ON tulva_mat.nota_entrada"_s);
            dono->execute(u"DROP FUNCTION tulva_mat.falha_teste()"_s);
        }
        // Unlinked on Yes only: the bulletin open again and its value taken off.
        ASSERT_TRUE(detalhe->Q_BO->locate(u"ID_BOLETIM_OCORRENCIA_DEV"_s, 16201));
        roteiro.answer(QMessageBox::No);
        detalhe->SpeedButton9->click();
        EXPECT_EQ(vinculados(), u"16201:1 16202:1"_s);
        ASSERT_TRUE(detalhe->Q_BO->locate(u"ID_BOLETIM_OCORRENCIA_DEV"_s, 16201));
        roteiro.answer(QMessageBox::Yes);
        detalhe->SpeedButton9->click();
        EXPECT_EQ(vinculados(), u"16202:1"_s);
        EXPECT_EQ(Banco(u"SELECT nota_entrada FROM tulva_ven.boletim_ocorrencia_dev WHERE id_boletim_ocorrencia_dev = 16201"_s).toInt(), 0);
        EXPECT_EQ(total(), u"50.00/50.00"_s);
        EXPECT_EQ(detalhe->Q_BO->recordCount(), 1);

        // With the products value entered while bulletins are linked: refused.
        const qsizetype depois = roteiro.texts().size();
        try {
            detalhe->DBEdit7Enter();
        } catch (const platform::Abort&) {
        }
        ASSERT_EQ(roteiro.texts().size(), depois + 1);
        EXPECT_TRUE(roteiro.texts().last().contains(u"\"Valor Produtos\""_s));

        // The card-paid order forces the refund and locks the choice while the rule shows.
        detalhe->GRB_RegraFinanceira->setVisible(true);
        Pesquisa(nullptr, 16205);
        detalhe->SpeedButton8->click();
        EXPECT_EQ(vinculados(), u"16202:1 16205:1"_s);
        EXPECT_EQ(total(), u"70.00/70.00"_s);
        EXPECT_EQ(Nota().field(u"REGRA_FINANCEIRA_DEVOLUCAO"_s).asString(), u"R"_s);
        EXPECT_FALSE(detalhe->cxDB_RegraFinanceira->isEnabled());
    });
}

TEST_F(ContratoBoletimJanela, APrintedReturnLeavesTheBulletinOfferedAndTheDatesAndValueLockWhileLinked)
{
    NoDetalhe(16204, [&] {
        platform::Query& n = Nota();
        detalhe->FsolicitarBoletimOcorrencia = 1;
        detalhe->v_atualiza_boletim = false; // the category prints its own return note
        detalhe->SpeedButton8->setEnabled(true);
        detalhe->HabilitaFornecedorOuCliente(1);
        const auto entra = [&](platform::DBDateEdit* data) {
            const qsizetype vistas = roteiro.texts().size();
            data->onEnter(*data);
            return roteiro.texts().mid(vistas);
        };
        // Without bulletins the products value starts from zero and the dates stay open.
        n.edit();
        n.field(u"TOTAL_PRODUTOS"_s).setValue(12.34);
        detalhe->DBEdit7Enter();
        EXPECT_DOUBLE_EQ(n.field(u"TOTAL_PRODUTOS"_s).asFloat(), 0);
        n.field(u"IMPRIME_NOTA"_s).setValue(1);
        EXPECT_TRUE(entra(detalhe->DBDateEdit1).isEmpty());
        EXPECT_FALSE(detalhe->DBDateEdit1->isReadOnly());

        // Linked through the grid's menu: the bulletin takes the note but stays offered.
        QAction* adiciona = detalhe->findChild<QAction*>(u"MenuItem9"_s);
        ASSERT_NE(adiciona, nullptr);
        Pesquisa(nullptr, 16201);
        adiciona->trigger();
        EXPECT_EQ(Banco(u"SELECT sequencial_nota_entrada || ':' || nota_entrada FROM tulva_ven.boletim_ocorrencia_dev "
                        "WHERE id_boletim_ocorrencia_dev = 16201"_s).toString(),
                  u"16204:0"_s);
        const platform::Result r = banco().exec(d::SqlBoletinsOfertados(), {{u"codigo_empresa"_s, 81},
                                                                            {u"codigo_cliente"_s, 16201},
                                                                            {u"cgc_cliente"_s, QVariant()}});
        EXPECT_EQ(r.rowCount() > 0 ? r.value(0, 0).toInt() : 0, 16201);

        // Linked to a printed note: each date warns and turns read-only; unprinted, they stay open.
        n.field(u"IMPRIME_NOTA"_s).setValue(1);
        const struct {
            platform::DBDateEdit* data;
            const char* campo;
        } datas[] = {{detalhe->DBDateEdit1, "Data de Entrada"}, {detalhe->dbDataEmissao, "Data de Emissão"}};
        for (const auto& c : datas) {
            SCOPED_TRACE(c.campo);
            EXPECT_EQ(entra(c.data), QStringList{u"Não é possível alterar a \""_s + QString::fromUtf8(c.campo)
                                                 + u"\", pois existe Boletim de Ocorrencia vinculado na Nota de Entrada "_s});
            EXPECT_TRUE(c.data->isReadOnly());
        }
        n.field(u"IMPRIME_NOTA"_s).setValue(0);
        EXPECT_TRUE(entra(detalhe->DBDateEdit1).isEmpty());
        EXPECT_FALSE(detalhe->DBDateEdit1->isReadOnly());

        // The financial rule shows from the configured start on, by the entry date.
        for (const auto& [inicio, visivel] : {std::pair{u"current_date + 1"_s, false}, std::pair{u"current_date - 5"_s, true}}) {
            SCOPED_TRACE(inicio.toStdString());
            banco().execute(u"UPDATE tulva.config_tulva SET inicio_nova_dev_financeira = "_s + inicio);
            detalhe->DBDateEdit1Exit();
            EXPECT_EQ(detalhe->GRB_RegraFinanceira->isVisibleTo(detalhe->GroupBox6), visivel);
        }
        banco().execute(u"UPDATE tulva.config_tulva SET inicio_nova_dev_financeira = NULL"_s);
    });
}

TEST_F(ContratoBoletimJanela, TheBulletinLookupBindsTheClientsCnpj)
{
    // The client's own and those of the clients whose head office has the typed CNPJ; a CNPJ with
    // a quote is a value, never part of the statement.
    for (const auto& [cliente, cgc, esperados] :
         {std::tuple{QVariant(16203), u"16201001000134"_s, QStringList{u"16202"_s, u"16203"_s}},
          std::tuple{QVariant(), u"x' OR '1'='1"_s, QStringList{}}}) {
        const platform::Result r = banco().exec(d::SqlBoletinsOfertados(),
                                                {{u"codigo_empresa"_s, 81}, {u"codigo_cliente"_s, cliente}, {u"cgc_cliente"_s, cgc}});
        QStringList vistos;
        for (int i = 0; i < r.rowCount(); ++i) vistos << r.value(i, 0).toString();
        vistos.sort();
        EXPECT_EQ(vistos, esperados) << cgc.toStdString();
    }
}

} // namespace
} // namespace tulva::test
