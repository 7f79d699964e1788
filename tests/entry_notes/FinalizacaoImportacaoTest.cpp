// The save's finish through the newest window on real PostgreSQL (the NF-e nfe400_mapeamento.xml
// of supplier 9111 under category 9181): the purchase orders of the order memo linked each once
// with their received quantities raised, the titles numbered in due-date order with an advance
// attached in its place and approved rows approved, the local collection company; each advance
// refusal leaving the database as it was; after the commit the hand-over and its result (a
// closing failure marking the inconsistency, raised unattended), the detail opened on the note
// and the form closed, a failed hand-over leaving one note that the form does not store again.
#include "SessaoImportacao.h"

#include "entry_notes/base/JanelasNotaEntrada.h"
#include "entry_notes/xml_import/MotorImportacao.h"
#include "entry_notes/xml_import/TF_Nota_Entrada_DE_PARA_Produtos.h"
#include "frame/Biblioteca.h"
#include "frame/TDataModule_Library.h"
#include "platform/Abort.h"
#include "platform/Connection.h"
#include "platform/DBControls.h"
#include "platform/Database.h"
#include "platform/Error.h"
#include "platform/Field.h"
#include "support/ErrosCapturados.h"
#include "support/ScriptedUi.h"
#include "DocumentoImportacao.h"
#include "LembradosImportacao.h"

#include <gtest/gtest.h>

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

#include <optional>

using namespace tulva;
using namespace tulva::entry_notes::xml_import;
using namespace Qt::StringLiterals;

namespace {

// Orders 2026/15 and 2026/16 of supplier 9111 with an item of material 91501 each; an advance
// title 97601 of the supplier (1000.00, paid out) not tied to a note; the user's local
// collection company 92 for company 91.
const char* const kFinalizacao[] = {
    "INSERT INTO tulva_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, codigo_fornecedor, codigo_empresa, data_emissao, "
    "valor_total) VALUES (2026, 15, 9111, 91, '2026-12-01', 500.00), (2026, 16, 9111, 91, '2026-12-02', 800.00)",
    "INSERT INTO tulva_mat.item_compra (ano_ordem_compra, numero_ordem_compra, sequencial_item, codigo_material, quantidade, "
    "quantidade_recebida, unidade, valor_unitario, valor_total) VALUES "
    "(2026, 15, 1, 91501, 100, 5, 'KG', 5.00, 500.00), (2026, 16, 1, 91501, 80, 0, 'KG', 10.00, 800.00)",
    "INSERT INTO tulva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, origem, "
    "data_emissao, data_vencimento, valor, valor_pago, situacao_aprovacao) VALUES "
    "(97601, 91, 9111, 'ADT-1', 'A', '2026-11-20', '2026-11-20', 1000.00, 1000.00, 'N')",
};

class FinalizacaoImportacao : public test::SessaoImportacao {
protected:
    void SetUp() override
    {
        AbreUnidade({kLembrados, kFinalizacao});
        banco_->execute(u"INSERT INTO tulva_fin.parametro_local_cobranca (codigo_empresa, usuario, codigo_empresa_local) "
                        u"VALUES (91, trim(tulva.usuario_banco()), 92)"_s);
    }
    void TearDown() override
    {
        FechaUnidade();
    }

    // The document (with its total) loaded under category 9181, its third item given material 91503 with ICMS
    // "020" and IPI "053", and the title rows replaced by these (due day, value, advance title,
    // approved), the document's total 3331.20 among them.
    struct Titulo {
        int dia;
        double valor;
        double adiantamento;
        int aprovado;
    };
    static void Prepara(JanelaImportacao& janela, const std::vector<Titulo>& titulos,
                        const QByteArray& documento = Documento("nfe400_mapeamento.xml"))
    {
        ImportacaoInterativa(janela.motor(), {91, u"NFE"_s, {}, u"MS"_s, 0}, documento, {},
                             [&](MotorImportacao&) { janela.show(); });
        test::MapeiaDocumento(janela);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        MotorImportacao& m = janela.motor();
        platform::MemDataset& t = m.RxMTitulos;
        t.emptyTable();
        for (const Titulo& x : titulos) {
            t.append();
            t[u"Fornecedor"_s].setValue(9111.0);
            t[u"DataVencimento"_s].setValue(QDate(2027, 1, x.dia));
            t[u"Valor"_s].setValue(x.valor);
            t[u"Adiantamento"_s].setValue(x.adiantamento > 0 ? 1 : 0);
            t[u"SequencialTitulo"_s].setValue(x.adiantamento);
            t[u"Aprovado"_s].setValue(x.aprovado);
            t.post();
        }
        // The items' phase's share the order's package reads: the note's item of material 91501.
        m.gravaItens = [](MotorImportacao&, double nota) {
            banco_->execute(u"INSERT INTO tulva_mat.item_entrada (sequencial_nota_entrada, codigo_material, quantidade) "
                            u"VALUES (:n, 91501, 12)"_s,
                            {{u"n"_s, nota}});
        };
    }

    static QString Grava(JanelaImportacao& janela)
    {
        const test::ErrosCapturados erros;
        janela.B_Grava->click();
        return erros.ultimo();
    }

    // The titles of the note: number, due day, value, approval, local company; and the advance's note.
    static QString Titulos(double nota)
    {
        return banco_->scalar(uR"(SELECT string_agg(concat_ws(':', numero_titulo, to_char(data_vencimento, 'DD'), valor, situacao_aprovacao,
                                                            codigo_empresa_local), ',' ORDER BY numero_titulo)
                                    FROM tulva_fin.titulo_pagar WHERE sequencial_nota_entrada = :n)"_s,
                              {{u"n"_s, nota}})
            .toString();
    }
    // What the save may leave behind: notes, titles tied to a note, order links, received quantities.
    static QString Estado()
    {
        return banco_->scalar(uR"(SELECT concat_ws(' ',
            (SELECT count(*) FROM tulva_mat.nota_entrada WHERE chave_acesso_nfe = '50261211222333000181550010000006011000006015'),
            (SELECT count(*) FROM tulva_fin.titulo_pagar WHERE sequencial_nota_entrada IS NOT NULL),
            (SELECT count(*) FROM tulva_mat.ordem_compra_entregue),
            (SELECT string_agg(quantidade_recebida::int::text, '/' ORDER BY numero_ordem_compra) FROM tulva_mat.item_compra
              WHERE ano_ordem_compra = 2026)))"_s)
            .toString();
    }
};

TEST_F(FinalizacaoImportacao, OrdersOfTheMemoEachOnceTitlesInDueDateOrderWithTheAdvanceInItsPlace)
{
    test::ScriptedUi ui;
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo janela(*banco_);
    // Entered due on the 30th, the 10th (the advance), the 20th and the 5th (approved).
    Prepara(janela, {{30, 1000.00, 0, 0}, {10, 1000.00, 97601, 1}, {20, 1000.00, 0, 0}, {5, 331.20, 0, 1}});
    MotorImportacao& m = janela.motor();
    m.OrdensCompra = {u"2026/15"_s, u" 2026/16 "_s, u"2026/15"_s, u"2025/99"_s, u"  "_s};
    EXPECT_EQ(Grava(janela).toStdString(), "");
    ASSERT_GT(m.ultimaNotaGravada, 0);
    const double nota = m.ultimaNotaGravada;
    // Positions 1 to 4 by due date: the advance keeps 2, so the new titles are -1, -3 and -4.
    EXPECT_EQ(Titulos(nota).toStdString(), "601-1:05:331.20:A:92,601-3:20:1000.00:N:92,601-4:30:1000.00:N:92,ADT-1:20:1000.00:A");
    EXPECT_EQ(banco_->scalar(u"SELECT string_agg(ano_ordem_compra || '/' || numero_ordem_compra, ',' ORDER BY numero_ordem_compra) "
                             u"FROM tulva_mat.ordem_compra_entregue WHERE sequencial_nota_entrada = :n"_s,
                             {{u"n"_s, nota}})
                  .toString()
                  .toStdString(),
              "2026/15,2026/16");
    EXPECT_EQ(Estado().toStdString(), "1 4 2 17/12") << "each order's item raised by the note's 12";
    // Only the category step's question about the supplier's open advance (declined: the rows are the test's).
    EXPECT_EQ(ui.texts(), (QStringList{u"Foi localizado um título de adiantamento lançado para esse fornecedor. Deseja adicionar esse título na Nota Entrada?"_s,
                                       u"Documento 601 - Dados Importados com sucesso."_s}));
}

TEST_F(FinalizacaoImportacao, OrdersSettledAtTheirClosingAreLinkedOnlyAndAUserWithoutLocalCompanyTakesTheNotesCompany)
{
    banco_->execute(u"UPDATE tulva.config_tulva SET inicio_baixa_oc_fechamento = '2026-12-01'"_s);
    banco_->execute(u"DELETE FROM tulva_fin.parametro_local_cobranca"_s);
    test::ScriptedUi ui;
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo janela(*banco_);
    Prepara(janela, {{9, 3331.20, 0, 0}});
    MotorImportacao& m = janela.motor();
    m.OrdensCompra = {u"2026/16"_s};
    EXPECT_EQ(Grava(janela).toStdString(), "");
    ASSERT_GT(m.ultimaNotaGravada, 0);
    EXPECT_EQ(Titulos(m.ultimaNotaGravada).toStdString(), "601-1:09:3331.20:N:91");
    EXPECT_EQ(Estado().toStdString(), "1 1 1 5/0");
    EXPECT_EQ(ui.texts().size(), 2) << "the category step's advance question and the result";
}

// Each advance check refuses with its text and the save leaves the database as it was.
TEST_F(FinalizacaoImportacao, AnAdvanceBeyondTheNotesTotalOrOnANoteWithoutTotalIsRefused)
{
    const QString antes = Estado();
    const struct {
        const char* caso;
        double pagoNaParcela; // VALOR_PAGO of an instalment of the note tied to the advance
        bool totalZero; // the document's total 0.00, the advance its only title
        const char* texto;
    } casos[] = {
        {"beyond", 5000.00, false, "Atenção! Não é possível adicionar título, pois a somatória dos títulos é superior ao valor total da nota!"},
        {"zero", 0, true, "Atenção! Não é possível adicionar título, pois o valor total da nota é igual a zero!"},
    };
    for (const auto& c : casos) {
        test::ScriptedUi ui;
        TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo janela(*banco_);
        if (c.totalZero) {
            Prepara(janela, {{10, 0, 97601, 0}}, Documento("nfe400_mapeamento.xml").replace("<vNF>3331.20</vNF>", "<vNF>0.00</vNF>"));
        } else {
            Prepara(janela, {{10, 1000.00, 97601, 0}, {20, 2331.20, 0, 0}});
        }
        if (c.pagoNaParcela > 0) {
            // The instalment of the note the save draws next.
            const double proxima = banco_->scalar(u"SELECT last_value + 1 FROM tulva_mat.sq_nota_entrada"_s).toDouble();
            banco_->execute(u"INSERT INTO tulva_mat.vencimentos_nota (sequencial_vencimento, sequencial_titulo_pagar, valor, valor_pago, "
                            u"sequencial_nota_entrada) VALUES (97701, 97601, 1000.00, :pago, :n)"_s,
                            {{u"pago"_s, c.pagoNaParcela}, {u"n"_s, proxima}});
        }
        const std::string erro = Grava(janela).toStdString();
        EXPECT_NE(erro.find(c.texto), std::string::npos) << c.caso << ": " << erro;
        EXPECT_EQ(erro.rfind("Erro ao importar nota 601 - ", 0), 0u) << c.caso << ": " << erro;
        EXPECT_EQ(Estado(), antes) << c.caso;
        EXPECT_EQ(banco_->scalar(u"SELECT sequencial_nota_entrada FROM tulva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 97601"_s)
                      .isNull(),
                  true)
            << c.caso << ": the advance untied again";
        banco_->execute(u"DELETE FROM tulva_mat.vencimentos_nota WHERE sequencial_vencimento = 97701"_s);
    }
}

// What follows the commit, through the hand-over's call points as the entry-note windows fill them.
TEST_F(FinalizacaoImportacao, TheHandOverItsResultTheDetailOnTheNoteAndNoSecondNoteAfterAFailure)
{
    const auto notas = [] {
        return banco_->scalar(u"SELECT count(*) FROM tulva_mat.nota_entrada WHERE chave_acesso_nfe = '50261211222333000181550010000006011000006015'"_s)
            .toInt();
    };
    const struct {
        const char* caso;
        bool desacompanhada, fechamentoFalha, entregaFalha;
        const char* erro; // the start of the error; empty: none
        const char* caixa; // the result's box; empty: none
    } casos[] = {
        {"closed", false, false, false, "", "Documento 601 - Dados Importados com sucesso."},
        {"closing fails", false, true, false, "", "Documento 601 - Importado com inconsistências!"},
        {"unattended, closing fails", true, true, false, "Erro ao importar nota 601 - Multi CTe importado com inconsistências", ""},
        {"hand-over fails", false, false, true, "Erro ao importar nota 601 - lista fechada\rA nota de entrada ", ""},
    };
    for (const auto& c : casos) {
        banco_->execute(u"SAVEPOINT caso"_s);
        test::ScriptedUi ui;
        TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo janela(*banco_);
        Prepara(janela, {{9, 3331.20, 0, 0}});
        MotorImportacao& m = janela.motor();
        std::optional<EscopoImportacaoAutomatica> escopo;
        if (c.desacompanhada) {
            escopo.emplace();
            // The unattended run's distribution row takes the Multi CT-e account and cost object
            // (the case's savepoint takes them away again).
            for (const char* sql : {"INSERT INTO tulva_ger.empenho (codigo_empenho, descricao) VALUES (9172, 'FRETES') ON CONFLICT DO NOTHING",
                                    "INSERT INTO tulva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) "
                                    "VALUES (99172, 91, '9172', 'FRETES') ON CONFLICT DO NOTHING",
                                    "INSERT INTO tulva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (12, 'DESOSSA', 1) "
                                    "ON CONFLICT DO NOTHING"})
                banco_->execute(QString::fromLatin1(sql));
            m.MultiCte_CONTA = 9172;
            m.MultiCte_OBJETO_CUSTO = 12;
        }
        const QStringList antes = ui.texts();
        double entregue = 0, aberta = 0;
        bool fechada = false;
        m.entregaNotaGerada = [&](MotorImportacao&, double nota) {
            entregue = nota;
            if (c.entregaFalha) throw platform::Error(u"lista fechada"_s);
            if (c.fechamentoFalha) entry_notes::ImportadaComInconsistencia = true; // the close's failure, caught
        };
        m.abreNotaGerada = [&](MotorImportacao&, double nota) { aberta = nota; };
        m.fechaImportacao = [&] { fechada = true; };
        const std::string erro = Grava(janela).toStdString();
        EXPECT_EQ(erro.rfind(c.erro, 0), 0u) << c.caso << ": " << erro;
        if (!*c.erro) {
            EXPECT_EQ(erro, "") << c.caso;
        }
        EXPECT_EQ(notas(), 1) << c.caso << ": the note stays stored";
        EXPECT_GT(entregue, 0) << c.caso;
        EXPECT_EQ(entregue, m.ultimaNotaGravada) << c.caso;
        EXPECT_TRUE(entry_notes::NotaGeradaPorXML) << c.caso;
        const QStringList caixas = ui.texts().mid(antes.size());
        EXPECT_EQ(caixas, *c.caixa ? QStringList{QString::fromUtf8(c.caixa)} : QStringList{}) << c.caso;
        const bool inteira = !c.entregaFalha && !(c.desacompanhada && c.fechamentoFalha);
        EXPECT_EQ(aberta, inteira ? entregue : 0) << c.caso << ": the detail opened on the note";
        EXPECT_EQ(fechada, inteira) << c.caso << ": the form closed";
        if (c.entregaFalha) {
            // Saving again stores no second note: the form's "&Importar" disabled, the engine's
            // save refused.
            EXPECT_FALSE(janela.B_Grava->isEnabled()) << c.caso;
            EXPECT_EQ(Grava(janela).toStdString(), "") << c.caso << ": the disabled button saves nothing";
            std::string outra;
            try {
                m.B_GravaClick(m);
            } catch (const platform::Abort&) {
                outra = "<abort>";
            } catch (const std::exception& e) {
                outra = platform::MensagemDe(e).toStdString();
            }
            EXPECT_NE(outra.find("Erro ao importar nota 601"), std::string::npos) << outra;
            EXPECT_EQ(notas(), 1) << c.caso;
        }
        escopo.reset();
        entry_notes::ImportadaComInconsistencia = false;
        entry_notes::NotaGeradaPorXML = false;
        banco_->execute(u"ROLLBACK TO SAVEPOINT caso"_s);
    }
}

} // namespace
