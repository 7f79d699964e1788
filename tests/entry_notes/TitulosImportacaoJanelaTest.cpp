// The payable titles and the category step through the newest import window on real PostgreSQL
// (seed importacao_xml and the advances written here): the supplier family's advances of the
// company, its head office and their branches offered, one accepted and capped at the note, the
// advance titles dialog's refusals and additions, an attached advance not offered again; the
// category step's unknown category, flags and columns and a CT-e's titles rebuilt from the
// carrier's plan; the unattended CT-e load asking nothing; the expense-contract box's lookups and
// exits; the animal orders; the occurrence reports and their tie at the save; a supplier typed
// into a title (pictures importacao-xml-titulos.png, importacao-xml-adiantamentos.png,
// importacao-xml-contrato.png, importacao-xml-ordens-animais.png and importacao-xml-boletins.png
// into TULVA_SCREENSHOT_DIR).
#include "SessaoImportacao.h"

#include "entry_notes/base/JanelasNotaEntrada.h"
#include "entry_notes/xml_import/MotorImportacao.h"
#include "entry_notes/xml_import/TF_Nota_Entrada_DE_PARA_Produtos.h"
#include "entry_notes/xml_import/TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3.h"
#include "frame/Biblioteca.h"
#include "frame/FrameTestSupport.h"
#include "frame/TDataModule_Library.h"
#include "frame/TF_Erro.h"
#include "frame/TF_PesquisaGlobal5.h"
#include "platform/Query.h"
#include "platform/Abort.h"
#include "platform/Connection.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/Error.h"
#include "platform/Field.h"
#include "support/Retrato.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"
#include "DocumentoImportacao.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace tulva;
using namespace tulva::entry_notes::xml_import;
using namespace Qt::StringLiterals;

namespace {

// The issuer 9111 (CNPJ 11222333000181) is a branch of head office 9131; 9132 another branch of
// it, 9133 a stranger. Company 91 is a branch of 90, as is 93; 92 is unrelated. Advances (origin
// A, paid out unless said): 92001 of 9111 at 91, 500.00 open; 92002 of the head office at 90,
// 300.00; 92003 of the other branch at 93, 4,000.00; 92004 of 9111 at 91 not paid out yet, 200.00;
// not offered: 92005 the stranger's, 92006 of company 92, 92007 used up by a note (400 of 400
// paid), 92008 half settled with another payable and half reimbursed (nothing open), 92009 a
// material payable (origin M).
const char* const kAdiantamentos[] = {
    "UPDATE tulva_mat.fornecedor SET cgc_matriz = '11222333000100' WHERE codigo_fornecedor = 9111",
    "INSERT INTO tulva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, cgc_matriz, uf) VALUES "
    "(9131, 'INSUMOS PANTANAL MATRIZ', '11222333000100', NULL, 'MS'), "
    "(9132, 'INSUMOS PANTANAL FILIAL 2', '11222333000262', '11222333000100', 'MS'), "
    "(9133, 'OUTRO FORNECEDOR', '99888777000166', NULL, 'MS')",
    "INSERT INTO tulva_fis.filial (codigo_empresa, codigo_empresa_filial) VALUES (90, 91), (90, 93)",
    "INSERT INTO tulva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, numero_titulo, origem, codigo_fornecedor, "
    "data_emissao, data_vencimento, valor, data_baixa, situacao_aprovacao) VALUES "
    "(92001, 91, 'AD-1', 'A', 9111, '2026-11-01', '2026-11-05', 500, '2026-11-05', 'A'), "
    "(92002, 90, 'AD-2', 'A', 9131, '2026-11-02', '2026-11-06', 300, '2026-11-06', 'N'), "
    "(92003, 93, 'AD-3', 'T', 9132, '2026-11-03', '2026-11-07', 4000, '2026-11-07', 'A'), "
    "(92004, 91, 'AD-4', 'A', 9111, '2026-11-04', '2026-11-08', 200, NULL, 'N'), "
    "(92005, 91, 'AD-5', 'A', 9133, '2026-11-04', '2026-11-08', 200, '2026-11-08', 'A'), "
    "(92006, 92, 'AD-6', 'A', 9111, '2026-11-04', '2026-11-08', 200, '2026-11-08', 'A'), "
    "(92007, 91, 'AD-7', 'A', 9111, '2026-11-04', '2026-11-08', 400, '2026-11-08', 'A'), "
    "(92008, 91, 'AD-8', 'A', 9111, '2026-11-04', '2026-11-08', 600, '2026-11-08', 'A'), "
    "(92009, 91, 'MT-9', 'M', 9111, '2026-11-04', '2026-11-08', 600, '2026-11-08', 'A')",
    "INSERT INTO tulva_mat.vencimentos_nota (sequencial_vencimento, sequencial_titulo_pagar, valor, valor_pago) VALUES "
    "(92071, 92007, 400, 400)",
    "INSERT INTO tulva_fin.pagamento_tit_com_adiantamento (sequencial_titulo_pagar, sequencial_titulo_adiantamento, "
    "valor_pago, data_baixa) VALUES (92009, 92008, 300, '2026-11-09')",
    "INSERT INTO tulva_fin.adiantamento_fornecedor (id_adiantamento_fornecedor, codigo_empresa, sequencial_titulo_pagar, "
    "valor_adiantamento) VALUES (92082, 91, 92008, 600)",
    "INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, valor, data_baixa) "
    "VALUES (92083, 91, 'RS-8', 300, '2026-11-20')",
    "INSERT INTO tulva_fin.recebimento_titulo (id_recebimento_titulo, sequencial_titulo_receber, data, valor_bruto, valor_liquido) "
    "VALUES (92084, 92083, '2026-11-20', 300, 300)",
    "INSERT INTO tulva_fin.adiantamento_resarcimento (id_adiantamento_fornecedor, sequencial_titulo_receber) VALUES (92082, 92083)",
};

class TitulosImportacao : public test::SessaoImportacao {
protected:
    void SetUp() override
    {
        AbreUnidade({kAdiantamentos});
    }
    void TearDown() override
    {
        FechaUnidade();
    }

    static void Carrega(JanelaImportacao& janela, const char* arquivo, const char* especie = "NFE")
    {
        ImportacaoInterativa(janela.motor(), {91, QString::fromLatin1(especie), {}, u"MS"_s, 0}, Documento(arquivo), {},
                             [&](MotorImportacao&) {
                                 janela.setWindowState(Qt::WindowNoState);
                                 janela.resize(1280, 860);
                                 janela.show();
                             });
    }

    // The title rows as "number value advance" in list order.
    static QStringList Titulos(MotorImportacao& m)
    {
        QStringList l;
        for (m.RxMTitulos.first(); !m.RxMTitulos.eof(); m.RxMTitulos.next())
            l << u"%1 %2%3"_s.arg(m.RxMTitulos[u"NumeroDuplicata"_s].asString())
                     .arg(m.RxMTitulos[u"Valor"_s].asFloat(), 0, 'f', 2)
                     .arg(m.RxMTitulos[u"Adiantamento"_s].asInteger() == 1 ? u" A"_s : QString());
        return l;
    }

    static QStringList Oferecidos(MotorImportacao& m)
    {
        QStringList l;
        for (m.Q_Titulo_Adiantamento.first(); !m.Q_Titulo_Adiantamento.eof(); m.Q_Titulo_Adiantamento.next())
            l << u"%1 %2"_s.arg(m.Q_Titulo_Adiantamento[u"numero_titulo"_s].asString())
                     .arg(m.Q_Titulo_Adiantamento[u"valor_aberto"_s].asFloat(), 0, 'f', 2);
        return l;
    }

    // The dialog's rows of those title numbers chosen, then "Adiciona no Vencimento" (a refusal
    // ends it silently, its box recorded).
    static void Escolhe(TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3& d, MotorImportacao& m, const QStringList& numeros)
    {
        d.DBGrid1->clearSelection();
        for (m.Q_Titulo_Adiantamento.first(); !m.Q_Titulo_Adiantamento.eof(); m.Q_Titulo_Adiantamento.next())
            if (numeros.contains(m.Q_Titulo_Adiantamento[u"numero_titulo"_s].asString())) d.DBGrid1->selectCurrentRow();
        try {
            d.btnAdicionaVencimentoClick();
        } catch (const platform::Abort&) {
        }
    }

};


TEST_F(TitulosImportacao, FamilyAdvancesThroughTheDialogWithItsRefusals)
{
    test::ScriptedUi ui;
    ui.answer(QMessageBox::Yes); // "Foram localizados adiantamentos ..."
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo janela(*banco_);
    MotorImportacao& m = janela.motor();
    QStringList depoisDeUm;
    ui.onModal([&](QDialog& dialogo) {
        auto& d = dynamic_cast<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3&>(dialogo);
        EXPECT_EQ(d.windowTitle(), u"Titulo Adiantamento"_s);
        EXPECT_EQ(d.DBGrid1->horizontalHeader()->defaultAlignment(), Qt::AlignCenter) << "the column titles centred";
        EXPECT_DOUBLE_EQ(d.rVALOR_TOTAL, 3331.20);
        // The issuer's, its head office's at 90 and the other branch's at 93, earliest due first.
        EXPECT_EQ(Oferecidos(m), (QStringList{u"AD-1 500.00"_s, u"AD-2 300.00"_s, u"AD-3 4000.00"_s, u"AD-4 200.00"_s}));
        d.show();
        test::SalvaRetrato(d, u"importacao-xml-adiantamentos.png"_s);
        // 300 and 500 on a note of 700: refused; one at a time they are taken, the 500 whole.
        d.rVALOR_TOTAL = 700;
        Escolhe(d, m, {u"AD-1"_s, u"AD-2"_s});
        EXPECT_EQ(Titulos(m), QStringList{});
        Escolhe(d, m, {u"AD-1"_s});
        depoisDeUm = Oferecidos(m);
        Escolhe(d, m, {u"AD-2"_s});
        // Several selected, the first added (capped at the note), then the unpaid one refused.
        d.rVALOR_TOTAL = 5000;
        Escolhe(d, m, {u"AD-3"_s, u"AD-4"_s});
        // The list read again holds the unpaid one and, key 1 cleared at each press, the earlier
        // presses' advances (already titles: choosing them again adds nothing).
        EXPECT_EQ(Oferecidos(m), (QStringList{u"AD-1 500.00"_s, u"AD-2 300.00"_s, u"AD-4 200.00"_s}));
        for (m.Q_Titulo_Adiantamento.first(); !m.Q_Titulo_Adiantamento.eof(); m.Q_Titulo_Adiantamento.next())
            d.DBGrid1->selectCurrentRow();
        EXPECT_DOUBLE_EQ(d.somaAdiantamentosSelecionados(), 1000);
        Escolhe(d, m, {u"AD-1"_s, u"AD-2"_s});
        Escolhe(d, m, {});
        return int(QDialog::Accepted);
    });
    Carrega(janela, "nfe400_mapeamento.xml");
    EXPECT_EQ(depoisDeUm, (QStringList{u"AD-2 300.00"_s, u"AD-3 4000.00"_s, u"AD-4 200.00"_s})) << "an attached advance is not offered again";
    // The advances exceed the note: no duplicate follows.
    EXPECT_EQ(Titulos(m), (QStringList{u"AD-1 500.00 A"_s, u"AD-2 300.00 A"_s, u"AD-3 4000.00 A"_s}));
    const QStringList textos = ui.texts();
    EXPECT_TRUE(textos.contains(u"Atenção! Não é possível adicionar título, pois a somatória dos títulos é superior ao valor total da nota!"_s));
    EXPECT_TRUE(textos.contains(
        u"O adiantamento não está liquidado! Efetue a liquidação deste título (AD-4) para poder inclui-lo nos Vencimentos desta Nota!"_s));
    EXPECT_TRUE(textos.contains(u"ATENÇÃO: É necessário selecionar o(s) Titulo(s) !"_s));
    // The advance rows: the supplier of the advance, "Adiantamento" under "Observação", blue.
    m.RxMTitulos.first();
    EXPECT_EQ(m.RxMTitulos[u"AdiantamentoDescricao"_s].asString(), u"Adiantamento"_s);
    EXPECT_EQ(m.RxMTitulos[u"Fornecedor"_s].asFloat(), 9111);
    m.RxMTitulos.next();
    EXPECT_EQ(m.RxMTitulos[u"RazaoSocial"_s].asString(), u"INSUMOS PANTANAL MATRIZ"_s);
}

TEST_F(TitulosImportacao, OneAdvanceAskedAboutCappedOrTakenOffTheFirstDuplicates)
{
    const struct {
        const char* caso;
        const char* fica; // the one advance left open
        QMessageBox::StandardButton resposta;
        QStringList titulos;
    } casos[] = {
        {"4,000.00 accepted on a note of 3,331.20: the note's total, no duplicate", "92003", QMessageBox::Yes,
         {u"AD-3 3331.20 A"_s}},
        {"500.00 accepted: taken off the earliest duplicate", "92001", QMessageBox::Yes,
         {u"AD-1 500.00 A"_s, u"001 610.40"_s, u"002 1110.40"_s, u"003 1110.40"_s}},
        {"declined: the duplicates whole", "92001", QMessageBox::No, {u"001 1110.40"_s, u"002 1110.40"_s, u"003 1110.40"_s}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        banco_->execute(u"SAVEPOINT caso"_s);
        banco_->execute(u"DELETE FROM tulva_fin.titulo_pagar WHERE sequencial_titulo_pagar BETWEEN 92001 AND 92004 "
                        u"AND sequencial_titulo_pagar <> CAST(:fica AS numeric)"_s,
                        {{u"fica"_s, QString::fromLatin1(c.fica)}});
        test::ScriptedUi ui;
        ui.answer(c.resposta);
        TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo janela(*banco_);
        Carrega(janela, "nfe400_mapeamento.xml");
        EXPECT_EQ(ui.texts(), QStringList{u"Foi localizado um título de adiantamento lançado para esse fornecedor. Deseja adicionar esse título na Nota Entrada?"_s});
        EXPECT_EQ(Titulos(janela.motor()), c.titulos);
        if (c.titulos.size() == 4) test::SalvaRetrato(*janela.cxGrid2->parentWidget(), u"importacao-xml-titulos.png"_s);
        // Attached: the same session no longer sees it among the open advances.
        janela.motor().abreTitulosAdiantamento();
        EXPECT_EQ(janela.motor().Q_Titulo_Adiantamento.recordCount(), c.resposta == QMessageBox::Yes ? 0 : 1);
        banco_->execute(u"ROLLBACK TO SAVEPOINT caso"_s);
    }
}

// The carrier 9103 as supplier 9113 with an open advance, its plan 30/30/40 under criterion "S",
// the freight category 9182 and the freight closing switch on.
const char* const kTransportadora[] = {
    "INSERT INTO tulva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, uf) VALUES "
    "(9113, 9103, 'TRANSPORTES PAULISTAS LTDA', '12345678000195', 'SP')",
    "INSERT INTO tulva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, numero_titulo, origem, codigo_fornecedor, "
    "data_emissao, data_vencimento, valor, data_baixa, situacao_aprovacao) VALUES "
    "(92011, 91, 'AD-11', 'A', 9113, '2026-11-01', '2026-11-05', 500, '2026-11-05', 'A')",
    "INSERT INTO tulva_ven.transportadora (sequencial_transportadora, id_entidade, razao_social, cgc, id_transp_parametros_regras, "
    "criterio_aprovacao_parcelas) VALUES (9203, 9103, 'TRANSPORTES PAULISTAS LTDA', '12345678000195', 921, 'S')",
    "INSERT INTO tulva_ven.transp_parametros_parcelas (id_transp_parametros_regras, numero, percentual, dias_vencimento) VALUES "
    "(921, 1, 30, 10), (921, 2, 30, 20), (921, 3, 40, 30)",
    "INSERT INTO tulva_mat.categoria_nota_entrada (numero, descricao, id_modelo_documento_efd, frete) VALUES (9182, 'FRETE', 9155, 1)",
    "UPDATE tulva.config_tulva SET utiliza_fechamento_fin_frete = 1",
};

TEST_F(TitulosImportacao, UnattendedCTeAsksNothingAndTakesTheCarriersPlan)
{
    for (const char* sql : kTransportadora) banco_->execute(QString::fromUtf8(sql));
    test::ScriptedUi ui;
    std::unique_ptr<MotorImportacao> motor;
    try {
        ImportacaoAutomaticaCTe(
            [&](Geracao g) -> MotorImportacao& {
                motor = std::make_unique<MotorImportacao>(g, *banco_);
                return *motor;
            },
            {91, u"CTE"_s, {}, u"MS"_s, 0}, Documento("cte400_normal.xml"), {0, 0, {}, {}, 9182}, *banco_);
        ADD_FAILURE() << "the save went through without the referenced note";
    } catch (const std::exception& e) {
        // The order ends with the save, whose referenced-document check raises unattended
        // instead of showing its box: the CT-e's note is not stored here.
        EXPECT_TRUE(platform::MensagemDe(e).startsWith(
            u"Atenção! Não foi encontrada a Nota de Entrada correspondente a Nota informada em \"Documentos Referenciados\"!\r"_s))
            << e.what();
    }
    ASSERT_TRUE(motor);
    EXPECT_EQ(ui.texts(), QStringList{}) << "no question in an unattended import";
    // 2,800.00 by the plan from the emission (18/12/2026), numbered from 0 at the category step,
    // the first approved; no advance.
    QStringList l;
    MotorImportacao& m = *motor;
    for (m.RxMTitulos.first(); !m.RxMTitulos.eof(); m.RxMTitulos.next())
        l << u"%1 %2 %3 #%4 %5"_s.arg(m.RxMTitulos[u"NumeroDuplicata"_s].asString(),
                                     m.RxMTitulos[u"DataVencimento"_s].value().toDate().toString(u"dd/MM/yyyy"_s))
                 .arg(m.RxMTitulos[u"Valor"_s].asFloat(), 0, 'f', 2)
                 .arg(m.RxMTitulos[u"Sequencial"_s].asInteger())
                 .arg(m.RxMTitulos[u"Aprovado"_s].asInteger());
    EXPECT_EQ(l, (QStringList{u"702 28/12/2026 840.00 #0 1"_s, u"702 07/01/2027 840.00 #1 0"_s, u"702 17/01/2027 1120.00 #2 0"_s}));
    EXPECT_FALSE(m.titulosEditaveis);
}

// An interactive CT-e whose carrier's advance was attached at the load: the freight category's
// step rebuilds the list by the carrier's plan, without the advance, from 0, and closes it.
TEST_F(TitulosImportacao, CTeCategoryStepRebuildsTheTitlesWithoutTheAdvance)
{
    for (const char* sql : kTransportadora) banco_->execute(QString::fromUtf8(sql));
    test::ScriptedUi ui;
    ui.answer(QMessageBox::Yes); // the carrier's one advance attached
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo janela(*banco_);
    MotorImportacao& m = janela.motor();
    Carrega(janela, "cte400_normal.xml", "CTE");
    ASSERT_FALSE(Titulos(m).isEmpty());
    EXPECT_EQ(Titulos(m).first(), u"AD-11 500.00 A"_s);
    EXPECT_TRUE(janela.sbInserirTitulo->isEnabled());
    janela.edt_Data->setDate(QDate(2026, 12, 20));
    janela.edt_CategoriaEntrada->setText(u"9182"_s);
    janela.edt_CategoriaEntradaExit();
    EXPECT_EQ(Titulos(m), (QStringList{u"702 840.00"_s, u"702 840.00"_s, u"702 1120.00"_s}));
    m.RxMTitulos.first();
    EXPECT_EQ(m.RxMTitulos[u"Sequencial"_s].asInteger(), 0) << "numbered from 0 at the category step";
    EXPECT_FALSE(m.titulosEditaveis);
    EXPECT_FALSE(janela.sbInserirTitulo->isEnabled());
    EXPECT_FALSE(janela.cxGrid2->model()->flags(janela.cxGrid2->model()->index(0, janela.cxGrid2->columnOfField(u"Valor"_s)))
                 & Qt::ItemIsEditable);
}

TEST_F(TitulosImportacao, CategoryStepFlagsColumnsAndPanels)
{
    banco_->execute(u"DELETE FROM tulva_fin.titulo_pagar WHERE sequencial_titulo_pagar BETWEEN 92001 AND 92009"_s);
    banco_->execute(u"INSERT INTO tulva_mat.categoria_nota_entrada (numero, descricao, id_modelo_documento_efd, devolucao, "
                    u"nota_complemento, utiliza_quantidade_caixa, realizar_apontamento_ret_rem, solicitar_boletim_ocorrencia, servicos) "
                    u"VALUES (9183, 'DEVOLUCAO DE VENDA', 9155, 0, 1, 1, 1, 1, 1)"_s);
    test::ScriptedUi ui;
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo janela(*banco_);
    MotorImportacao& m = janela.motor();
    Carrega(janela, "nfe400_mapeamento.xml");
    janela.edt_Data->setDate(QDate(2026, 12, 10));
    // An unknown category: refused, nothing of it taken.
    janela.edt_CategoriaEntrada->setText(u"9999"_s);
    janela.edt_Data->setFocus();
    try {
        janela.edt_CategoriaEntradaExit();
        ADD_FAILURE() << "an unknown category taken";
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.message(), u"Categoria de entrada não cadastrada"_s);
    }
    EXPECT_EQ(janela.focusWidget(), janela.edt_CategoriaEntrada) << "the focus back to the category";
    EXPECT_EQ(m.old_Categoria, 0);
    EXPECT_TRUE(m.SeqCategoriaEntrada.isNull());
    // The purchase category maps the items; the return category then sets flags and panels only.
    janela.edt_CategoriaEntrada->setText(u"9181"_s);
    janela.edt_CategoriaEntradaExit();
    EXPECT_EQ(m.old_Categoria, 9181);
    ASSERT_GT(m.RxMemoryData.recordCount(), 0);
    EXPECT_TRUE(janela.gbOrdemCompra->isVisibleTo(&janela));
    EXPECT_FALSE(janela.gbBoletimOcorrencia->isVisibleTo(&janela));
    const int linhas = m.RxMemoryData.recordCount();
    janela.edt_CategoriaEntrada->setText(u"9183"_s);
    janela.edt_CategoriaEntradaExit();
    EXPECT_EQ(m.old_Categoria, 9181) << "the mappings stay the first category's";
    EXPECT_EQ(m.RxMemoryData.recordCount(), linhas);
    EXPECT_EQ(m.SeqCategoriaEntrada.toDouble(), 9183);
    EXPECT_FALSE(m.permiteAlterarAliqPISCOFINS);
    EXPECT_EQ(m.vRealizaApontamentoRetornoNotaRemessa, 1);
    EXPECT_EQ(m.vCategoriaServico, 1);
    EXPECT_EQ(m.solicita_boletim_ocorrencia, 1);
    EXPECT_EQ(janela.lblCategoria->text(), u"DEVOLUCAO DE VENDA"_s);
    EXPECT_TRUE(janela.gbBoletimOcorrencia->isVisibleTo(&janela));
    EXPECT_FALSE(janela.gbOrdemCompra->isVisibleTo(&janela));
    EXPECT_FALSE(janela.GRB_RegraFinanceira->isVisibleTo(&janela)) << "no start of the new financial return";
    // The grid shows a column or not; an open column takes typing on the row.
    const auto mostrada = [&](const char* campo) { return janela.cxGrid1->columnOfField(QString::fromLatin1(campo)) >= 0; };
    const auto aberta = [&](const char* campo) {
        for (const platform::GridColumn& c : janela.cxGrid1->columns())
            if (c.fieldName == QLatin1String(campo)) return !c.readOnly;
        ADD_FAILURE() << campo;
        return false;
    };
    EXPECT_TRUE(mostrada("QtdeCxPc"));
    EXPECT_TRUE(mostrada("NotaRemessa"));
    EXPECT_TRUE(aberta("QuantidadeConvertida")) << "nota_complemento opens the quantities";
    EXPECT_TRUE(aberta("QuantidadeCompra"));
    // Back to the purchase category: hidden and closed again.
    janela.edt_CategoriaEntrada->setText(u"9181"_s);
    janela.edt_CategoriaEntradaExit();
    EXPECT_FALSE(mostrada("QtdeCxPc"));
    EXPECT_FALSE(mostrada("NotaRemessa"));
    EXPECT_FALSE(aberta("QuantidadeConvertida"));
    EXPECT_EQ(m.solicita_boletim_ocorrencia, 0);
    // A return category opens the quantities as well.
    banco_->execute(u"INSERT INTO tulva_mat.categoria_nota_entrada (numero, descricao, id_modelo_documento_efd, devolucao, "
                    u"nota_complemento) VALUES (9187, 'RETORNO DE MERCADORIA', 9155, 1, 0)"_s);
    janela.edt_CategoriaEntrada->setText(u"9187"_s);
    janela.edt_CategoriaEntradaExit();
    EXPECT_TRUE(aberta("QuantidadeConvertida")) << "devolucao opens the quantities";
    EXPECT_TRUE(aberta("QuantidadeCompra"));
    janela.edt_CategoriaEntrada->setText(u"9181"_s);
    janela.edt_CategoriaEntradaExit();
    // The hint follows what is typed; the lookup button lists the categories by description and
    // a choice runs the whole step.
    janela.edt_CategoriaEntrada->setText(u"abc"_s);
    EXPECT_TRUE(janela.lbPreenchimento->isVisibleTo(&janela));
    janela.edt_CategoriaEntrada->setText(u"9181"_s);
    EXPECT_FALSE(janela.lbPreenchimento->isVisibleTo(&janela));
    QStringList categorias;
    ui.onModal([&](QDialog& d) {
        auto& p = static_cast<frame::TF_PesquisaGlobal5&>(d);
        int linha = -1;
        for (p.Query->first(); !p.Query->eof(); p.Query->next()) {
            categorias << p.Query->field(1).asString();
            if (categorias.last() == u"DEVOLUCAO DE VENDA"_s) linha = int(categorias.size()) - 1;
        }
        p.DBGrid1->setCurrentIndex(p.DBGrid1->model()->index(linha, 0));
        QTest::keyClick(p.DBGrid1, Qt::Key_Return);
        return p.result();
    });
    janela.b_Pesquisa->click();
    EXPECT_EQ(categorias.mid(0, 2), (QStringList{u"COMPRA DE INSUMOS"_s, u"DEVOLUCAO DE VENDA"_s}));
    EXPECT_EQ(janela.edt_CategoriaEntrada->text(), u"9183"_s);
    EXPECT_EQ(m.solicita_boletim_ocorrencia, 1);
}

// Contract 9301 of the issuer 9111 with open instalments CT-1 (due before the entry date) and
// CT-2 (tied only to the note the title itself records), CT-3 settled; 9302 of 9111 with nothing
// open (CQ-1 settled, CQ-2 tied to another note); 9303 of another supplier; category 9184 of
// expense contracts.
const char* const kContratos[] = {
    "DELETE FROM tulva_fin.titulo_pagar WHERE sequencial_titulo_pagar BETWEEN 92001 AND 92009",
    "INSERT INTO tulva_fin.tipo_contrato (id_tipo_contrato, descricao, tipo) VALUES (931, 'FORNECIMENTO', 'FO')",
    "INSERT INTO tulva_fin.contrato (id_contrato, descricao, id_tipo_contrato, codigo_fornecedor) VALUES "
    "(9301, 'FORNECIMENTO DE INSUMOS', 931, 9111), (9302, 'CONTRATO QUITADO', 931, 9111), (9303, 'CONTRATO DE OUTRO', 931, 9133)",
    "INSERT INTO tulva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, numero_titulo, origem, codigo_fornecedor, "
    "data_emissao, data_vencimento, valor, data_baixa, id_contrato, sequencial_nota_entrada) VALUES "
    "(93011, 91, 'CT-1', 'T', 9111, '2026-11-01', '2026-12-05', 300, NULL, 9301, NULL), "
    "(93012, 91, 'CT-2', 'T', 9111, '2026-11-01', '2027-01-20', 200, NULL, 9301, 9190), "
    "(93013, 91, 'CT-3', 'T', 9111, '2026-11-01', '2027-02-20', 100, '2026-12-01', 9301, NULL), "
    "(93021, 91, 'CQ-1', 'T', 9111, '2026-11-01', '2027-01-20', 100, '2026-12-01', 9302, NULL), "
    "(93022, 91, 'CQ-2', 'T', 9111, '2026-11-01', '2027-02-20', 100, NULL, 9302, NULL), "
    "(93031, 91, 'CO-1', 'T', 9133, '2026-11-01', '2027-01-20', 100, NULL, 9303, NULL)",
    "UPDATE tulva_mat.nota_entrada SET sequencial_titulo_pagar = 93012 WHERE sequencial_nota_entrada = 9190",
    "INSERT INTO tulva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, serie, especie, "
    "sequencial_categoria_entrada, data_emissao, data_entrada, valor_total, total_produtos, situacao, origem, sequencial_titulo_pagar) "
    "VALUES (9391, 91, 9111, 5502, '1', 'NFE', 9181, '2026-12-15', '2026-12-17', 100.00, 100.00, 'F', 'X', 93022)",
    "INSERT INTO tulva_mat.categoria_nota_entrada (numero, descricao, id_modelo_documento_efd, contrato_despesa) "
    "VALUES (9184, 'DESPESA DE CONTRATO', 9155, 1)",
};

TEST_F(TitulosImportacao, ContractAndInstalmentLookupsAndExits)
{
    for (const char* sql : kContratos) banco_->execute(QString::fromUtf8(sql));
    test::ScriptedUi ui;
    ui.answer(QMessageBox::No); // the contract's open titles are advances too: none attached
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo janela(*banco_);
    MotorImportacao& m = janela.motor();
    QString entregue;
    m.entregaNumeroTitulo = [&](const QString& n) { entregue = n; };
    Carrega(janela, "nfe400_mapeamento.xml");
    janela.edt_Data->setDate(QDate(2026, 12, 10));
    janela.edt_CategoriaEntrada->setText(u"9184"_s);
    janela.edt_CategoriaEntradaExit();
    EXPECT_EQ(m.contrato_despesa, 1);
    EXPECT_TRUE(janela.gbContratoDespesas->isVisibleTo(&janela));
    // The supplier's contracts with something pending: 9301 alone.
    QStringList contratos, parcelas;
    ui.onModal([&](QDialog& d) {
        auto& p = static_cast<frame::TF_PesquisaGlobal5&>(d);
        for (p.Query->first(); !p.Query->eof(); p.Query->next()) contratos << p.Query->field(0).asString();
        p.Query->first();
        QTest::keyClick(p.DBGrid1, Qt::Key_Return);
        return p.result();
    });
    janela.btnContratoClick();
    EXPECT_EQ(contratos, QStringList{u"9301"_s});
    EXPECT_EQ(janela.edtContrato->text(), u"9301"_s);
    EXPECT_EQ(janela.txtContrato->text(), u"FORNECIMENTO DE INSUMOS"_s);
    // Its open instalments, latest due first; CT-1 chosen.
    ui.onModal([&](QDialog& d) {
        auto& p = static_cast<frame::TF_PesquisaGlobal5&>(d);
        for (p.Query->first(); !p.Query->eof(); p.Query->next()) parcelas << p.Query->field(1).asString();
        p.DBGrid1->setCurrentIndex(p.DBGrid1->model()->index(1, 0));
        QTest::keyClick(p.DBGrid1, Qt::Key_Return);
        return p.result();
    });
    janela.btnParcelaClick();
    EXPECT_EQ(parcelas, (QStringList{u"CT-2"_s, u"CT-1"_s}));
    EXPECT_EQ(janela.edtParcela->text(), u"CT-1"_s);
    EXPECT_EQ(m.NumeroTitulo, u"CT-1"_s);
    EXPECT_EQ(janela.txtValor->text(), u"300,00"_s);
    EXPECT_EQ(janela.edtDataVencimento->date(), QDate(2026, 12, 5));
    EXPECT_EQ(entregue, u"CT-1"_s) << "handed to the list's v_numero_titulo";
    test::SalvaRetrato(*janela.gbContratoDespesas, u"importacao-xml-contrato.png"_s);
    // Due before the entry date: warned, the date kept as it is.
    const int antes = ui.texts().size();
    Q_EMIT janela.edtDataVencimento->editingFinished();
    ASSERT_EQ(ui.texts().size(), antes + 1);
    EXPECT_EQ(ui.texts().last(),
              u"Atenção! A data de entrada da nota não pode ser maior que a data de vencimento da parcela do título do contrato!"_s);
    EXPECT_EQ(janela.edtDataVencimento->date(), QDate(2026, 12, 5));
    // A typed contract of another supplier shows its description; 0 empties the box.
    janela.edtContrato->setText(u"9303"_s);
    janela.edtContratoExit();
    EXPECT_EQ(janela.txtContrato->text(), u"CONTRATO DE OUTRO"_s);
    janela.edtContrato->setText(u"0"_s);
    janela.edtContratoExit();
    EXPECT_EQ(janela.edtParcela->text(), QString());
    EXPECT_EQ(janela.txtContrato->text(), QString());
    // No contract: the instalment lookup refused; no supplier: the contract lookup refused.
    janela.btnParcelaClick();
    EXPECT_EQ(ui.texts().last(), u"É necessário informar o contrato antes de pesquisar a parcela!"_s);
    m.codFornec = 0;
    janela.btnContratoClick();
    EXPECT_EQ(ui.texts().last(), u"É necessário informar o fornecedor!"_s);
    EXPECT_EQ(ui.modalRuns(), 2);
    // A category step with items empties the box.
    m.codFornec = 9111;
    janela.edtContrato->setText(u"9301"_s);
    janela.edtContratoExit();
    janela.edt_CategoriaEntradaExit();
    EXPECT_EQ(janela.edtContrato->text(), QString());
    EXPECT_TRUE(m.NumeroTitulo.isEmpty());
}

TEST_F(TitulosImportacao, AnimalOrdersAddedTwiceRemovedOnYesAndEmptiedByTheCategoryStep)
{
    for (const char* sql : {
             "DELETE FROM tulva_fin.titulo_pagar WHERE sequencial_titulo_pagar BETWEEN 92001 AND 92009",
             "INSERT INTO tulva_ven.entidade (id_entidade, nome, codigo_entidade, cpf_cnpj, uf) VALUES "
             "(9301, 'JOSE DO GADO', 9301, '52998224725', 'MS')",
             "INSERT INTO tulva_pec.pecuarista (id_pecuarista, id_entidade) VALUES (9311, 9301)",
             "INSERT INTO tulva_pec.propriedade_rural (sequencial_propriedade_rural, id_entidade, nome, descricao) "
             "VALUES (9321, 9301, 'BOA VISTA', 'FAZENDA BOA VISTA')",
             "INSERT INTO tulva_pec.ordem_compra_gado (id_ordem_compra_gado, valor_total, sequencial_propriedade_rural, data_emissao) VALUES "
             "(9331, 15000, 9321, '2026-12-01'), (9332, 8000.50, 9321, '2026-12-05'), (9333, 0, 9321, '2026-12-06')",
             // Animal orders and occurrence reports both asked: the animal orders win.
             "INSERT INTO tulva_mat.categoria_nota_entrada (numero, descricao, id_modelo_documento_efd, exige_ordem_compra_animais, "
             "solicitar_boletim_ocorrencia) VALUES (9185, 'COMPRA DE GADO', 9155, 1, 1)"})
        banco_->execute(QString::fromUtf8(sql));
    test::ScriptedUi ui;
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo janela(*banco_);
    MotorImportacao& m = janela.motor();
    Carrega(janela, "nfe400_mapeamento.xml");
    janela.edt_Data->setDate(QDate(2026, 12, 10));
    janela.edt_CategoriaEntrada->setText(u"9185"_s);
    janela.edt_CategoriaEntradaExit();
    EXPECT_TRUE(janela.gbOrdemCompraAnimais->isVisibleTo(&janela));
    EXPECT_FALSE(janela.gbBoletimOcorrencia->isVisibleTo(&janela));
    EXPECT_EQ(u"%1/%2/%3"_s.arg(m.solicita_boletim_ocorrencia).arg(m.contrato_despesa).arg(m.ordem_compra_animais), u"0/0/1"_s);
    QList<QStringList> listas;
    const auto escolhe = [&](int linha) {
        ui.onModal([&, linha](QDialog& d) {
            auto& p = static_cast<frame::TF_PesquisaGlobal5&>(d);
            QStringList l;
            for (p.Query->first(); !p.Query->eof(); p.Query->next()) l << p.Query->field(0).asString() + u' ' + p.Query->field(3).asString();
            listas << l;
            p.DBGrid1->setCurrentIndex(p.DBGrid1->model()->index(linha, 0));
            QTest::keyClick(p.DBGrid1, Qt::Key_Return);
            return p.result();
        });
        janela.btnAdicionaOcAnimais->click();
    };
    escolhe(1);
    escolhe(1);
    ASSERT_EQ(listas.size(), 2);
    EXPECT_EQ(listas[0], (QStringList{u"9332 JOSE DO GADO"_s, u"9331 JOSE DO GADO"_s})) << "newest first, none without value";
    ASSERT_EQ(m.RxMemoryOcAnimais.recordCount(), 2) << "the same order twice";
    m.RxMemoryOcAnimais.first();
    EXPECT_EQ(m.RxMemoryOcAnimais[u"ID_ORDEM_COMPRA_GADO"_s].asFloat(), 9331);
    EXPECT_EQ(m.RxMemoryOcAnimais[u"PROPRIEDADE"_s].asString(), u"FAZENDA BOA VISTA"_s);
    EXPECT_DOUBLE_EQ(m.RxMemoryOcAnimais[u"VALOR_TOTAL"_s].asFloat(), 15000);
    test::SalvaRetrato(*janela.gbOrdemCompraAnimais, u"importacao-xml-ordens-animais.png"_s);
    ui.answer(QMessageBox::No);
    janela.btnExcluiOcAnimais->click();
    EXPECT_EQ(m.RxMemoryOcAnimais.recordCount(), 2);
    ui.answer(QMessageBox::Yes);
    janela.btnExcluiOcAnimais->click();
    EXPECT_EQ(m.RxMemoryOcAnimais.recordCount(), 1);
    EXPECT_EQ(ui.texts().last(), u"Confirma exclusão do registro selecionado?"_s);
    janela.edt_CategoriaEntradaExit();
    EXPECT_EQ(m.RxMemoryOcAnimais.recordCount(), 0) << "each category step with items empties the list";
}

// The issuer's entity 9101 is customer 9121; 9122 a branch of that customer, 9123 a stranger.
// Return reports at company 91 unless said: 9401 of 9121 whole ("I"), physically received, of
// order 9411 invoiced by note 7001; 9402 of the branch, partial, its order not invoiced; 9407 of
// 9121 without items; not offered: 9403 a re-invoicing (operation "R"), 9404 already received by
// a note, 9405 at company 92, 9406 the stranger's. Category 9186 asks for reports; the new
// financial return in force since 01/12/2026.
const char* const kBoletins[] = {
    "UPDATE tulva.config_tulva SET inicio_nova_dev_financeira = '2026-12-01'",
    "DELETE FROM tulva_fin.titulo_pagar WHERE sequencial_titulo_pagar BETWEEN 92001 AND 92009",
    "INSERT INTO tulva_fin.cliente (codigo_cliente, id_entidade, razao_social, cpf_cnpj, cgc_matriz, uf) VALUES "
    "(9122, NULL, 'INSUMOS PANTANAL FILIAL 2', '11222333000262', '11222333000181', 'MS'), "
    "(9123, NULL, 'CLIENTE ESTRANHO LTDA', '99888777000166', NULL, 'MS')",
    "INSERT INTO tulva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, codigo_empresa, codigo_cliente, sequencial_pedido, "
    "data_boletim, operacao, recepcao_fisica, nota_entrada) VALUES "
    "(9401, 91, 9121, 9411, '2026-12-01 09:30', 'I', 1, 0), (9402, 91, 9122, 9412, '2026-12-02 10:00', 'P', 0, 0), "
    "(9403, 91, 9121, 9413, '2026-12-03 08:00', 'R', 0, 0), (9404, 91, 9121, 9414, '2026-12-03 09:00', 'I', 0, 1), "
    "(9405, 92, 9121, 9415, '2026-12-03 10:00', 'I', 0, 0), (9406, 91, 9123, 9416, '2026-12-03 11:00', 'I', 0, 0), "
    "(9407, 91, 9121, 9417, '2026-12-04 08:00', 'P', 0, 0)",
    "INSERT INTO tulva_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev, sequencial_pedido, sequencial_item_pedido, "
    "sequencial_produto, quantidade) VALUES (9401, 9411, 94111, 501, 10), (9401, 9411, 94112, 502, 4), (9402, 9412, 94121, 501, 2), "
    "(9403, 9413, 94131, 501, 1), (9404, 9414, 94141, 501, 1), (9405, 9415, 94151, 501, 1), (9406, 9416, 94161, 501, 1)",
    "INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, situacao, sequencial_pedido, valor_total_nota, "
    "data_emissao) VALUES (94011, 7001, '1', 'N', 9411, 1250.00, '2026-11-20')",
    "INSERT INTO tulva_mat.categoria_nota_entrada (numero, descricao, id_modelo_documento_efd, solicitar_boletim_ocorrencia, "
    "imprime_nota_devolucao) VALUES (9186, 'DEVOLUCAO DE CLIENTE', 9155, 1, 0)",
};

TEST_F(TitulosImportacao, OccurrenceReportsOfTheSuppliersCustomerListedCheckedAndTiedOnce)
{
    for (const char* sql : kBoletins) banco_->execute(QString::fromUtf8(sql));
    test::ScriptedUi ui;
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo janela(*banco_);
    MotorImportacao& m = janela.motor();
    Carrega(janela, "nfe400_mapeamento.xml");
    janela.edt_Data->setDate(QDate(2026, 12, 10));
    janela.edt_CategoriaEntrada->setText(u"9186"_s);
    janela.edt_CategoriaEntradaExit();
    EXPECT_EQ(m.solicita_boletim_ocorrencia, 1);
    ASSERT_TRUE(janela.gbBoletimOcorrencia->isVisibleTo(&janela));
    EXPECT_TRUE(janela.GRB_RegraFinanceira->isVisibleTo(&janela)) << "an entry date in the new financial return";
    EXPECT_EQ(janela.btnAdicionaBO->toolTip(), u"Adiciona registro "_s);

    // The supplier's entity no customer: warned, no lookup.
    banco_->execute(u"SAVEPOINT sem_cliente"_s);
    banco_->execute(u"UPDATE tulva_fin.cliente SET id_entidade = NULL WHERE codigo_cliente = 9121"_s);
    janela.btnAdicionaBO->click();
    EXPECT_EQ(ui.texts().last(), u"Cliente não encontrado! "_s);
    const auto aviso = [&] {
        const platform::MessageRequest& r = ui.messages().last();
        return r.icon == QMessageBox::Warning && r.buttons == QMessageBox::Ok;
    };
    EXPECT_TRUE(aviso()) << "a warning with OK alone";
    EXPECT_EQ(ui.modalRuns(), 0);
    EXPECT_EQ(m.ClienteBOCodigo, 0);
    banco_->execute(u"ROLLBACK TO SAVEPOINT sem_cliente"_s);

    QList<QStringList> listas;
    const auto escolhe = [&](const QString& numero) {
        ui.onModal([&, numero](QDialog& d) {
            auto& p = static_cast<frame::TF_PesquisaGlobal5&>(d);
            EXPECT_EQ(p.ComboBox1->currentText() + u' ' + p.ComboBox2->currentText(), u"Número Iniciado"_s) << "the default column and operator";
            QStringList l;
            int linha = 0;
            for (p.Query->first(); !p.Query->eof(); p.Query->next()) {
                if (p.Query->field(0).asString() == numero) linha = int(l.size());
                l << u"%1 %2 %3 %4"_s.arg(p.Query->field(0).asString(), p.Query->field(3).asString(), p.Query->field(4).asString(),
                                          p.Query->field(5).asString());
            }
            listas << l;
            p.DBGrid1->setCurrentIndex(p.DBGrid1->model()->index(linha, 0));
            QTest::keyClick(p.DBGrid1, Qt::Key_Return);
            return p.result();
        });
        janela.btnAdicionaBO->click();
    };
    escolhe(u"9407"_s);
    EXPECT_EQ(m.ClienteBOCodigo, 9121);
    EXPECT_EQ(m.ClienteBOCnpj, u"11222333000181"_s);
    ASSERT_EQ(listas.size(), 1);
    EXPECT_EQ(listas[0], (QStringList{u"9401 Sim 9121 INSUMOS PANTANAL LTDA"_s, u"9402 Não 9122 INSUMOS PANTANAL FILIAL 2"_s,
                                      u"9407 Não 9121 INSUMOS PANTANAL LTDA"_s}))
        << "the customer's and its branch's open reports of the company, operation R aside";
    EXPECT_EQ(ui.texts().last(), u"Não foram encontrados itens para este B.O. selecionado ! Favor verificar este B.O. "_s);
    EXPECT_TRUE(aviso());
    EXPECT_EQ(m.RxMemoryBO.recordCount(), 0);

    escolhe(u"9401"_s);
    escolhe(u"9401"_s);
    escolhe(u"9402"_s);
    QStringList linhas;
    for (m.RxMemoryBO.first(); !m.RxMemoryBO.eof(); m.RxMemoryBO.next())
        linhas << u"%1 %2 %3 %4 %5 %6"_s.arg(m.RxMemoryBO[u"ID_BOLETIM_OCORRENCIA_DEV"_s].asString(),
                                            m.RxMemoryBO[u"DATA"_s].value().toDateTime().toString(u"dd/MM/yyyy hh:mm"_s),
                                            m.RxMemoryBO[u"SEQUENCIAL_PEDIDO"_s].asString(), m.RxMemoryBO[u"DESC_RECEPCAO_FISICA"_s].asString(),
                                            m.RxMemoryBO[u"NF"_s].asString(), m.RxMemoryBO[u"TIPO_DEVOLUCAO"_s].asString());
    EXPECT_EQ(linhas, (QStringList{u"9401 01/12/2026 09:30 9411 Sim 7001 Integral"_s, u"9401 01/12/2026 09:30 9411 Sim 7001 Integral"_s,
                                   u"9402 02/12/2026 10:00 9412 Não  Parcial"_s}))
        << "a report picked twice listed twice";
    EXPECT_EQ(janela.grd_BoletimOcorrencia->model()->index(0, 1).data().toString(), u"01/12/2026 09:30"_s);
    test::SalvaRetrato(*janela.gbBoletimOcorrencia, u"importacao-xml-boletins.png"_s);

    // The removal asks; Yes removes the current row.
    m.RxMemoryBO.last();
    ui.answer(QMessageBox::No);
    janela.btnExcluiBO->click();
    EXPECT_EQ(m.RxMemoryBO.recordCount(), 3);
    ui.answer(QMessageBox::Yes);
    janela.btnExcluiBO->click();
    EXPECT_EQ(ui.texts().last(), u"Confirma exclusão do registro selecionado?"_s);
    EXPECT_EQ(ui.messages().last().buttons, QMessageBox::Yes | QMessageBox::No);
    ASSERT_EQ(m.RxMemoryBO.recordCount(), 2);

    // The save's tie: the report listed twice tied once to the note and marked received.
    EXPECT_EQ(m.vinculaBoletins(9190), 1);
    const platform::Result r = banco_->exec(
        u"SELECT id_boletim_ocorrencia_dev, sequencial_nota_entrada, nota_entrada FROM tulva_ven.boletim_ocorrencia_dev "
        u"WHERE id_boletim_ocorrencia_dev IN (9401, 9402) ORDER BY 1"_s);
    ASSERT_EQ(r.rowCount(), 2);
    EXPECT_EQ(r.value(0, 1).toInt(), 9190);
    EXPECT_EQ(r.value(0, 2).toInt(), 1);
    EXPECT_TRUE(r.isNull(1, 1)) << "the removed report untouched";
    EXPECT_EQ(r.value(1, 2).toInt(), 0);

    janela.edt_CategoriaEntradaExit();
    EXPECT_EQ(m.RxMemoryBO.recordCount(), 0) << "each category step with items empties the list";
}

// The titles' supplier typed into its cell: a supplier on file brings its name; a code not on
// file is told and stays in the row; an advance's cell takes no typing.
TEST_F(TitulosImportacao, ASupplierTypedIntoATitle)
{
    banco_->execute(u"DELETE FROM tulva_fin.titulo_pagar WHERE sequencial_titulo_pagar BETWEEN 92002 AND 92009"_s);
    test::ScriptedUi ui;
    ui.answer(QMessageBox::Yes); // the one advance AD-1 attached
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo janela(*banco_);
    MotorImportacao& m = janela.motor();
    Carrega(janela, "nfe400_mapeamento.xml");
    ASSERT_EQ(Titulos(m), (QStringList{u"AD-1 500.00 A"_s, u"001 610.40"_s, u"002 1110.40"_s, u"003 1110.40"_s}));
    platform::DBGrid& grade = *janela.cxGrid2;
    const int coluna = grade.columnOfField(u"Fornecedor"_s);
    EXPECT_FALSE(grade.model()->flags(grade.model()->index(0, coluna)) & Qt::ItemIsEditable) << "an advance's supplier";
    const auto digita = [&](int linha, const QString& codigo) {
        const QModelIndex celula = grade.model()->index(linha, coluna);
        grade.setFocus();
        grade.setCurrentIndex(celula);
        grade.edit(celula);
        QPointer<QLineEdit> editor;
        for (QLineEdit* e : grade.viewport()->findChildren<QLineEdit*>())
            if (e->isVisible()) editor = e;
        if (!editor) return ADD_FAILURE() << "no editor on row " << linha;
        editor->selectAll();
        QTest::keyClicks(editor, codigo);
        QTest::keyClick(editor, Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !editor || !editor->isVisible(); }));
    };
    // The refusal is shown in the error window.
    QStringList erros;
    ui.onModal([&](QDialog& d) {
        if (auto* f = qobject_cast<frame::TF_Erro*>(&d)) erros << f->L_Mensagem->text();
        return int(QDialog::Accepted);
    });
    digita(1, u"9133"_s);
    m.RxMTitulos.setRecNo(2);
    EXPECT_EQ(m.RxMTitulos[u"Fornecedor"_s].asFloat(), 9133);
    EXPECT_EQ(m.RxMTitulos[u"RazaoSocial"_s].asString(), u"OUTRO FORNECEDOR"_s);
    EXPECT_EQ(erros, QStringList{});
    digita(2, u"98765"_s);
    EXPECT_EQ(erros, QStringList{u"Fornecedor não existe!"_s});
    m.RxMTitulos.setRecNo(3);
    EXPECT_EQ(m.RxMTitulos[u"Fornecedor"_s].asFloat(), 98765) << "the typed code kept";
    EXPECT_EQ(m.RxMTitulos[u"RazaoSocial"_s].asString(), u"INSUMOS PANTANAL LTDA"_s);
}

TEST_F(TitulosImportacao, MappingColumnsClosedUnderAutomaticTaxes)
{
    banco_->execute(u"DELETE FROM tulva_fin.titulo_pagar WHERE sequencial_titulo_pagar BETWEEN 92001 AND 92009"_s);
    test::ScriptedUi ui;
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo janela(*banco_);
    MotorImportacao& m = janela.motor();
    Carrega(janela, "nfe400_mapeamento.xml");
    janela.edt_Data->setDate(QDate(2026, 12, 10));
    janela.edt_CategoriaEntrada->setText(u"9181"_s);
    janela.edt_CategoriaEntradaExit();
    // The twelve mapping columns: read-only with their buttons off while automatic taxes apply,
    // back as built when they no longer do.
    const QStringList mapeamento = {u"CfopPara"_s, u"IcmsPara"_s, u"AliquotaIcms"_s, u"IpiPara"_s, u"AliquotaIPI"_s, u"CofinsPara"_s,
                                    u"AliquotaPis"_s, u"AliquotaCofins"_s, u"CfopDe"_s, u"IcmsDe"_s, u"IpiDe"_s, u"CofinsDe"_s};
    const auto estado = [&] {
        QStringList l;
        for (const platform::GridColumn& c : janela.cxGrid1->columns())
            if (mapeamento.contains(c.fieldName)) l << u"%1 %2%3"_s.arg(c.fieldName).arg(c.readOnly ? u"ro"_s : u"rw"_s)
                                                           .arg(c.buttonEnabled ? u" btn"_s : QString());
        return l;
    };
    const QStringList construidas = estado();
    ASSERT_FALSE(construidas.isEmpty());
    EXPECT_TRUE(construidas.join(u' ').contains(u"rw"_s)) << "some mapping column takes typing when taxes are not automatic";
    banco_->execute(u"UPDATE tulva.config_tulva SET inicio_imposto_entrada_auto = timestamp '2026-12-01'"_s);
    janela.edt_CategoriaEntradaExit();
    EXPECT_TRUE(m.vImpostoEntradaAutomatico);
    for (const QString& c : estado()) EXPECT_TRUE(c.endsWith(u" ro"_s)) << c.toStdString();
    banco_->execute(u"UPDATE tulva.config_tulva SET inicio_imposto_entrada_auto = NULL"_s);
    janela.edt_CategoriaEntradaExit();
    EXPECT_FALSE(m.vImpostoEntradaAutomatico);
    EXPECT_EQ(estado(), construidas);
}

TEST_F(TitulosImportacao, TitlesPopUpPressesTheTitleButtonsFromItsGrids)
{
    for (const char* sql : kTransportadora) banco_->execute(QString::fromUtf8(sql));
    test::ScriptedUi ui;
    ui.answer(QMessageBox::No); // the carrier's one advance: not attached
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo janela(*banco_);
    Carrega(janela, "cte400_normal.xml", "CTE");
    ASSERT_TRUE(janela.motor().titulosEditaveis) << "no category yet: no carrier plan";
    // The titles grid's pop-up and the orders grid's hold the same entries.
    const auto entradas = [](QMenu* menu) {
        QStringList l;
        if (!menu) return l;
        for (QAction* a : menu->actions()) l << u"%1 %2 %3"_s.arg(a->objectName(), a->text(), a->shortcut().toString());
        return l;
    };
    auto* ordens = janela.findChild<platform::DBGrid*>(u"grd_OC"_s);
    ASSERT_TRUE(ordens);
    const QStringList esperadas{u"Adiciona1 &Adiciona Ins"_s, u"Exclui1 &Exclui Ctrl+Del"_s};
    EXPECT_EQ(entradas(janela.PopupMenu2), esperadas);
    EXPECT_EQ(entradas(janela.cxGrid2->findChild<QMenu*>(u"PopupMenu2"_s)), esperadas);
    EXPECT_EQ(entradas(ordens->findChild<QMenu*>(u"PopupMenu2"_s)), esperadas);
    EXPECT_EQ(ordens->contextMenuPolicy(), Qt::CustomContextMenu);

    janela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    QSignalSpy inclui(janela.sbInserirTitulo, &QAbstractButton::clicked), exclui(janela.sbExcluirTitulo, &QAbstractButton::clicked);
    // Insert and Ctrl+Delete elsewhere in the window press neither button.
    janela.edt_CategoriaEntrada->setFocus();
    QTest::keyClick(janela.edt_CategoriaEntrada, Qt::Key_Insert);
    QTest::keyClick(janela.edt_CategoriaEntrada, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(inclui.count() + exclui.count(), 0);
    // In the titles grid Insert presses "Inclui Titulo" and Ctrl+Delete "Exclui Titulo".
    janela.cxGrid2->setFocus();
    QTest::keyClick(janela.cxGrid2, Qt::Key_Insert);
    EXPECT_EQ(inclui.count(), 1);
    QTest::keyClick(janela.cxGrid2, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(exclui.count(), 1);
    // A disabled button takes no press from its entry.
    janela.sbInserirTitulo->setEnabled(false);
    QTest::keyClick(janela.cxGrid2, Qt::Key_Insert);
    EXPECT_EQ(inclui.count(), 1);
}

} // namespace
