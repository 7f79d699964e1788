// A manual note's cancellation and release on real rows (seed `notas_manuais`): the cancel dialog
// from the list (the emitter's message, the reason, the titles written off by the settlement
// rule), the transfer already entered at the destination through the MASTER link (a master made
// from the template), the assets back where they were, a failing step leaving the note as it was,
// and the release's rules.
#include "manual_notes/CancelamentoNotaAvulsa.h"
#include "manual_notes/TF_Nota_Avulsa.h"
#include "manual_notes/TF_Nota_Avulsa_Cancela.h"

#include "frame/FrameTestSupport.h"
#include "frame/Recusa.h"
#include "invoicing/TF_Nota_Faturada.h"
#include "invoicing/TF_Nota_Faturada_Detalhe_Impressao.h"
#include "platform/Abort.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/Exports.h"
#include "platform/Field.h"
#include "platform/Query.h"
#include "support/Retrato.h"
#include "support/ScriptedUi.h"
#include "support/SegundoBanco.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace tulva::test {
namespace {

using namespace Qt::StringLiterals;

// The duplicata routine of the test: what it was handed, the selection it reads and the titles
// its text gives for the notes of key 0.
struct Duplicata {
    int chamadas = 0;
    QString clausulaIn, sql;
    QStringList titulos;
} gDuplicata;
void exTesteDuplicata(void* formulario)
{
    ++gDuplicata.chamadas;
    auto* navegador = dynamic_cast<invoicing::TF_Nota_Faturada*>(*static_cast<QDialog**>(formulario));
    if (!navegador) return;
    gDuplicata.clausulaIn = navegador->clausula_in;
    gDuplicata.sql = navegador->sql_impressao_duplicata;
    auto& banco = frame::DataModule_Library->Data_Base.connection();
    const auto r = banco.exec(navegador->sql_impressao_duplicata
                              + u" AND nf.sequencial_nota_saida IN (SELECT numero FROM tulva.clausula_in WHERE chave = 0) "
                                u"ORDER BY numero_titulo, valor"_s);
    for (int i = 0; i < r.rowCount(); ++i)
        gDuplicata.titulos << r.value(i, u"numero_titulo"_s).toString() + u'/' + r.value(i, u"valor"_s).toString();
}
// The bank routine of the test: the boleto window's dataset and printer it was handed and the
// titles (with their bank) of the boleto statement it reads, as a bank's routine does.
struct Boletos {
    int chamadas = 0;
    QStringList titulos;
} gBoletos;
void exTesteBoletos(void* boletos, void* impressora)
{
    ++gBoletos.chamadas;
    platform::Query& q = **static_cast<platform::Query**>(boletos);
    auto* janela = dynamic_cast<invoicing::TF_Nota_Faturada_Detalhe_Impressao*>(q.parent());
    if (!janela || impressora != &janela->RDprint) return;
    for (q.open(); !q.eof(); q.next())
        gBoletos.titulos << q.field(u"NUMERO_TITULO"_s).asString() + u'/' + q.field(u"CODIGO_BANCO"_s).asString() + u'/'
                                + QString::number(q.field(u"VALOR"_s).asFloat(), 'f', 2);
    q.close();
}
const platform::ExportEntry kRotinas[] = {
    {"ex_teste_duplicata", platform::ExportKind::ImpressaoDuplicata, reinterpret_cast<void*>(&exTesteDuplicata)},
    {"ex_teste_boletos_avulsa", platform::ExportKind::ImpressaoBoleto, reinterpret_cast<void*>(&exTesteBoletos)},
};

using namespace Qt::StringLiterals;
using manual_notes::TF_Nota_Avulsa;

// The master: a database of the cluster made from the template, which the MASTER server points at.
class Master {
public:
    Master() : banco_(u"mc"_s)
    {
        TestDatabase::instance().connectAdmin()->execute(
            u"ALTER SERVER master OPTIONS (SET host '%1', SET dbname '%2')"_s.arg(banco_.host(), banco_.nome()));
    }

private:
    SegundoBanco banco_;
};

class CancelamentoNotaAvulsa : public ::testing::Test {
protected:
    static void SetUpTestSuite() { master_ = new Master; }
    static void TearDownTestSuite() { delete master_; }
    static inline Master* master_ = nullptr;

    void SetUp() override
    {
        banco().execute(u"BEGIN"_s);
        Semeia(banco(), {"empresa", "empresa_permitida", "notas_manuais"});
        // Company 1 writes a cancelled note's titles off by type 9; the title of note 10810 has a
        // collection instruction, a second title of it has none.
        for (const char* sql : {
                 "INSERT INTO tulva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo) VALUES (9, 'Cancelamento de nota', 'N') "
                 "ON CONFLICT DO NOTHING",
                 "UPDATE tulva_ven.parametros SET codigo_baixa_cancelamento_nota = 9, codigo_instrucao_cancelamento = 2 "
                 "WHERE codigo_empresa = 1",
                 "INSERT INTO tulva_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber, "
                 "codigo_instrucao_cobranca) VALUES (10810, 10810, 1)",
                 "INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, parcela, "
                 "codigo_cliente, valor, data_emissao, data_vencimento) VALUES (10811, 1, '1010', 2, 1081, 50.00, '2026-01-19', '2026-03-19')",
                 "INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) VALUES (10811, 10810)",
             })
            banco().execute(QString::fromUtf8(sql));
    }
    void TearDown() override
    {
        lista_.reset();
        banco().execute(u"ROLLBACK"_s);
    }
    platform::Connection& banco() { return biblioteca.banco(); }
    QVariant valor(const QString& sql) { return banco().scalar(sql); }
    TF_Nota_Avulsa& lista()
    {
        if (!lista_) {
            lista_ = std::make_unique<TF_Nota_Avulsa>();
            lista_->show();
            for (int i = 0; i < 6; ++i) lista_->Caixas[i]->setChecked(true);
            lista_->ADTDataInicial->setDate(QDate(2026, 1, 1));
            lista_->ADTDataFinal->setDate(QDate(2026, 1, 31));
            lista_->B_LocalizaClick();
        }
        return *lista_;
    }
    QString ultima() const { return ui.texts().isEmpty() ? QString() : ui.texts().last(); }
    // The note's situation, cancellation date and reason, as stored.
    QString estado(int nota)
    {
        return valor(u"SELECT concat_ws('|', COALESCE(situacao, '-'), (data_cancelamento IS NOT NULL)::text, observacoes_livros_fiscais) "
                     u"FROM tulva_mat.nota_saida WHERE sequencial_nota_saida = "_s
                     + QString::number(nota))
            .toString();
    }

    BibliotecaConectada biblioteca;
    ScriptedUi ui;
    std::unique_ptr<TF_Nota_Avulsa> lista_;
};

// Through the list and its dialog: the reason stored with situation 'C', the title with an
// instruction written off by its cancelling receipt, the other left open; a company with its own
// emitter in production only shows the emitter's message; no confirmation changes nothing.
TEST_F(CancelamentoNotaAvulsa, CanceladaPeloDialogoComTitulosBaixados)
{
    banco().execute(u"UPDATE tulva_ven.parametros SET tipo_emissor = 1, tipo_ambiente = 1 WHERE codigo_empresa = 1"_s);
    ASSERT_TRUE(lista().Q_Nota_Saida->locate(u"SEQUENCIAL_NOTA_SAIDA"_s, 10810));
    const int dialogos = ui.modalRuns();
    lista().b_cancela->click();
    EXPECT_EQ(ultima(), u"Para cancelar a(s) nota(s) selecionada(s) utilize o Emissor Tulva."_s);
    EXPECT_EQ(ui.modalRuns(), dialogos);
    banco().execute(u"UPDATE tulva_ven.parametros SET tipo_emissor = 2 WHERE codigo_empresa = 1"_s);
    lista_.reset();
    ASSERT_TRUE(lista().Q_Nota_Saida->locate(u"SEQUENCIAL_NOTA_SAIDA"_s, 10810));
    // Not confirmed: nothing.
    ui.onModal([&](QDialog& d) {
        auto& c = dynamic_cast<manual_notes::TF_Nota_Avulsa_Cancela&>(d);
        c.Edit1->setText(u"Desistência"_s);
        ui.answer(QMessageBox::No);
        c.B_OK->click();
        return int(QDialog::Accepted);
    });
    lista().b_cancela->click();
    EXPECT_EQ(estado(10810), u"-|false"_s);
    bool retrato = false;
    ui.onModal([&](QDialog& d) {
        auto& c = dynamic_cast<manual_notes::TF_Nota_Avulsa_Cancela&>(d);
        EXPECT_EQ(c.windowTitle(), u"Cancelamento de Nota Fiscal de Saída Avulsa"_s);
        EXPECT_EQ(c.Edit1->maxLength(), 40);
        c.Edit1->setText(u"Erro de digitação do cliente"_s);
        SalvaRetrato(c, u"cancelamento-nota-manual.png"_s);
        retrato = true;
        ui.answer(QMessageBox::Yes);
        c.B_OK->click();
        return int(QDialog::Accepted);
    });
    lista().b_cancela->click();
    EXPECT_TRUE(retrato);
    EXPECT_EQ(ui.texts().at(ui.texts().size() - 1), u"Confirma o cancelamento da Nota de Saida!"_s);
    EXPECT_EQ(estado(10810), u"C|true|Erro de digitação do cliente"_s);
    EXPECT_EQ(lista().Q_Nota_Saida->field(u"SEQUENCIAL_NOTA_SAIDA"_s).asInteger(), 10810); // the list back on the note
    auto t = banco().exec(u"SELECT t.sequencial_titulo_receber, t.data_baixa IS NOT NULL, t.codigo_tipo_baixa, t.valor_recebido, "
                          u"(SELECT sum(r.valor_bruto) FROM tulva_fin.recebimento_titulo r "
                          u"  WHERE r.sequencial_titulo_receber = t.sequencial_titulo_receber AND r.codigo_tipo_baixa = 9) "
                          u"FROM tulva_fin.titulo_receber t WHERE t.sequencial_titulo_receber IN (10810, 10811) "
                          u"ORDER BY t.sequencial_titulo_receber"_s);
    ASSERT_EQ(t.rowCount(), 2);
    EXPECT_TRUE(t.value(0, 1).toBool());
    EXPECT_EQ(t.value(0, 2).toInt(), 9);
    EXPECT_DOUBLE_EQ(t.value(0, 3).toDouble(), 1000.00);
    EXPECT_DOUBLE_EQ(t.value(0, 4).toDouble(), 1000.00);
    EXPECT_FALSE(t.value(1, 1).toBool()); // no instruction: not passed on
    EXPECT_TRUE(t.value(1, 4).isNull());
}

// The note's first transfer goes to a company with a link: an entry note of the same number,
// supplier and date at the destination (the master, through its foreign table) refuses the
// cancellation and changes nothing; without it, or without a link, it goes on. A link that is not
// configured is an error, nothing changed.
TEST_F(CancelamentoNotaAvulsa, TransferenciaJaLancadaNoDestinoRecusa)
{
    for (const char* sql : {
             "INSERT INTO tulva_mat.almoxarifado (codigo_almoxarifado, descricao, codigo_empresa) VALUES (1089, 'Câmara da filial', 2)",
             "UPDATE tulva_mat.transferencia SET codigo_almoxarifado_destino = 1089 WHERE sequencial_nota_saida = 10808",
             "UPDATE tulva_fis.empresa SET dblink = 'MASTER' WHERE codigo_empresa = 2",
             "UPDATE tulva_mat.fornecedor SET id_entidade = 1081 WHERE codigo_fornecedor = 1081",
             "INSERT INTO master.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_fornecedor, data_emissao, data_entrada) "
             "VALUES (10890, 1008, 1081, '2026-01-17', '2026-01-18')",
         })
        banco().execute(QString::fromUtf8(sql));
    try {
        manual_notes::CancelaNotaAvulsa(banco(), 10808, 1, u"Transferência"_s);
        ADD_FAILURE() << "cancelled with its transfer entered at the destination";
    } catch (const frame::RecusaLevantada& r) {
        EXPECT_EQ(r.recusa.texto, manual_notes::MensagemTransferenciaEntrada());
    }
    EXPECT_EQ(estado(10808), u"-|false"_s);
    banco().execute(u"UPDATE tulva_fis.empresa SET dblink = 'outro_link' WHERE codigo_empresa = 2"_s);
    EXPECT_THROW(manual_notes::CancelaNotaAvulsa(banco(), 10808, 1, {}), std::exception);
    EXPECT_EQ(estado(10808), u"-|false"_s);
    banco().execute(u"UPDATE tulva_fis.empresa SET dblink = 'x; DROP TABLE tulva_mat.nota_saida' WHERE codigo_empresa = 2"_s);
    EXPECT_THROW(manual_notes::CancelaNotaAvulsa(banco(), 10808, 1, {}), std::exception);
    EXPECT_EQ(estado(10808), u"-|false"_s);
    // Another number at the destination: cancelled.
    banco().execute(u"UPDATE tulva_fis.empresa SET dblink = 'master' WHERE codigo_empresa = 2"_s);
    banco().execute(u"UPDATE master.nota_entrada SET nota_entrada = 9999 WHERE sequencial_nota_entrada = 10890"_s);
    manual_notes::CancelaNotaAvulsa(banco(), 10808, 1, u"Transferência"_s);
    EXPECT_EQ(estado(10808), u"C|true|Transferência"_s);
    // A destination company without a link: no check.
    banco().execute(u"UPDATE tulva_fis.empresa SET dblink = NULL WHERE codigo_empresa = 2"_s);
    banco().execute(u"UPDATE tulva_mat.transferencia SET codigo_almoxarifado_destino = 1089 WHERE sequencial_nota_saida = 10809"_s);
    manual_notes::CancelaNotaAvulsa(banco(), 10809, 1, {});
    EXPECT_EQ(estado(10809), u"C|true|"_s); // an empty reason
}

// A category with fixed assets: every asset of the note (the item's own and its links) goes back
// to the cost object, place, person, situation and remark it had before, in service again; a
// failing step (the titles' write-off without the company's type) leaves the note, its assets
// and its titles as they were.
TEST_F(CancelamentoNotaAvulsa, BensRestauradosEFalhaDesfazTudo)
{
    Semeia(banco(), "notas_manuais_bens");
    const auto bens = [&] {
        return valor(u"SELECT string_agg(concat_ws('|', id_bem, codigo_objeto_custo, id_local, responsavel, situacao, observacao_local, "
                     u"COALESCE(data_baixa::date::text, '-'), COALESCE(id_tipo_baixa_bem::text, '-')), ' ; ' ORDER BY id_bem) "
                     u"FROM tulva_fis.bem WHERE id_bem IN (25, 26)"_s)
            .toString();
    };
    const QString antes = bens();
    // The failing step: no write-off type for a cancellation.
    banco().execute(u"UPDATE tulva_ven.parametros SET codigo_baixa_cancelamento_nota = NULL WHERE codigo_empresa = 1"_s);
    EXPECT_THROW(manual_notes::CancelaNotaAvulsa(banco(), 10810, 1, u"Falha"_s), std::exception);
    EXPECT_EQ(estado(10810), u"-|false"_s);
    EXPECT_EQ(bens(), antes);
    EXPECT_EQ(valor(u"SELECT count(*) FROM tulva_fin.recebimento_titulo WHERE sequencial_titulo_receber = 10810"_s).toInt(), 0);
    EXPECT_TRUE(valor(u"SELECT data_baixa FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = 10810"_s).isNull());
    banco().execute(u"UPDATE tulva_ven.parametros SET codigo_baixa_cancelamento_nota = 9 WHERE codigo_empresa = 1"_s);
    manual_notes::CancelaNotaAvulsa(banco(), 10810, 1, u"Devolvidos"_s);
    EXPECT_EQ(estado(10810), u"C|true|Devolvidos"_s);
    EXPECT_EQ(bens(), u"25|1091|30|Matriz|A|Na matriz|-|- ; 26|1091|30|Matriz|A|Na matriz|-|-"_s);
    // Cancelled already: the package refuses a second cancellation.
    EXPECT_THROW(manual_notes::CancelaNotaAvulsa(banco(), 10810, 1, u"De novo"_s), std::exception);
    EXPECT_EQ(estado(10810), u"C|true|Devolvidos"_s);
}

// The release for a new printing: only with the update right; refused for a cancelled, a denied
// note and one whose NF-e is authorised; an issued note goes back to 'G', and a 'G' one is
// released again with the same message.
TEST_F(CancelamentoNotaAvulsa, RegrasDaLiberacao)
{
    const struct {
        int nota;
        const char* mensagem;
        const char* situacao; // after
    } casos[] = {
        {10806, "Não é possível liberar para uma nova impressão uma nota cancelada ou denegada!", "C"},
        {10807, "Não é possível liberar para uma nova impressão uma nota cancelada ou denegada!", "R"},
        {10803, "Não é possível liberar para uma nova impressão uma nota com a NF-e autorizada!", "G"},
        {10805, "Processo concluído com sucesso!", "G"},
        {10805, "Processo concluído com sucesso!", "G"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nota);
        ASSERT_TRUE(lista().Q_Nota_Saida->locate(u"SEQUENCIAL_NOTA_SAIDA"_s, c.nota));
        EXPECT_TRUE(lista().SpeedButton1->isEnabled());
        ui.answer(QMessageBox::Yes);
        lista().SpeedButton1->click();
        EXPECT_EQ(ultima(), QString::fromUtf8(c.mensagem));
        EXPECT_EQ(estado(c.nota).section(u'|', 0, 0), QString::fromLatin1(c.situacao));
        EXPECT_EQ(lista().Q_Nota_Saida->field(u"SEQUENCIAL_NOTA_SAIDA"_s).asInteger(), c.nota);
    }
    // The question answered No: nothing.
    banco().execute(u"UPDATE tulva_mat.nota_saida SET situacao = 'I' WHERE sequencial_nota_saida = 10805"_s);
    lista().B_LocalizaClick();
    ASSERT_TRUE(lista().Q_Nota_Saida->locate(u"SEQUENCIAL_NOTA_SAIDA"_s, 10805));
    ui.answer(QMessageBox::No);
    lista().SpeedButton1->click();
    EXPECT_EQ(estado(10805).section(u'|', 0, 0), u"I"_s);
    // Without the update right neither operation is offered.
    lista().NO_Update = true;
    lista().AtualizaLinha();
    EXPECT_FALSE(lista().SpeedButton1->isEnabled());
    EXPECT_FALSE(lista().b_cancela->isEnabled());
    const int perguntas = ui.messages().size();
    lista().SpeedButton1->click();
    lista().b_cancela->click();
    EXPECT_EQ(ui.messages().size(), perguntas);
    // The rule refuses under the row's lock too.
    EXPECT_THROW(manual_notes::LiberaNotaAvulsa(banco(), 10806), std::exception);
}

// The duplicatas of the current note: the configured routine gets the browser with the MetodoC
// text and the note alone under key 0; a name that is no routine of the kind is told, the key
// keeping the note.
TEST_F(CancelamentoNotaAvulsa, DuplicataPelaRotinaConfigurada)
{
    platform::setExportTable(kRotinas);
    gDuplicata = {};
    banco().execute(u"UPDATE tulva.config_tulva SET imprime_duplicata = ' ex_teste_duplicata '"_s);
    ASSERT_TRUE(lista().Q_Nota_Saida->locate(u"SEQUENCIAL_NOTA_SAIDA"_s, 10810));
    lista().b_imprime_duplicata->click();
    EXPECT_EQ(gDuplicata.chamadas, 1);
    EXPECT_EQ(gDuplicata.clausulaIn, u"10810"_s);
    EXPECT_EQ(gDuplicata.titulos, (QStringList{u"1010/50"_s, u"1010/1000"_s})); // its two titles, ordered by value as numbers
    EXPECT_EQ(valor(u"SELECT string_agg(numero::text, ',') FROM tulva.clausula_in WHERE chave = 0"_s).toString(), u"10810"_s);
    banco().execute(u"UPDATE tulva.config_tulva SET imprime_duplicata = 'ex_nao_existe'"_s);
    lista().b_imprime_duplicata->click();
    EXPECT_EQ(gDuplicata.chamadas, 1);
    EXPECT_EQ(ultima(), u"Não foi possível executar a impressão da(s) duplicata(s)!"_s);
    EXPECT_EQ(valor(u"SELECT string_agg(numero::text, ',') FROM tulva.clausula_in WHERE chave = 0"_s).toString(), u"10810"_s);
    platform::setExportTable({});
}

// "B&oleto" opens the boleto window on the current note's open collection titles (seed
// `notas_manuais_boletos`: 1050 on banks 237 and 341, a settled title and a wallet one never
// listed); the manual notes' statement reaches the titles through their own relation rows. Bank 0
// over two banks is refused, the typed bank's routine prints its titles alone; a note with a
// title in an index enables the base date.
TEST_F(CancelamentoNotaAvulsa, BoletosDaNotaPelaJanelaDeImpressao)
{
    Semeia(banco(), {"notas_manuais_boletos"});
    platform::setExportTable(kRotinas);
    gBoletos = {};
    banco().execute(u"UPDATE tulva_fin.banco SET procedure_imprime_boleto = CASE codigo_banco WHEN 237 "
                    u"THEN 'ex_teste_boletos_avulsa' END WHERE codigo_banco IN (237, 341)"_s);
    banco().execute(u"INSERT INTO tulva_fin.parametros (codigo_empresa, imprime_boleto_laser) VALUES (1, 0) "
                    u"ON CONFLICT (codigo_empresa) DO UPDATE SET imprime_boleto_laser = 0"_s);
    const auto linhas = [](platform::Query& q) {
        QStringList l;
        for (q.first(); !q.eof(); q.next())
            l << q.field(u"NOTA_SAIDA"_s).asString() + u'/' + q.field(u"CODIGO_BANCO"_s).asString() + u'/'
                     + q.field(u"SITUACAO"_s).asString();
        return l;
    };
    ASSERT_TRUE(lista().Q_Nota_Saida->locate(u"SEQUENCIAL_NOTA_SAIDA"_s, 10850));
    bool visto = false;
    ui.onModal([&](QDialog& d) {
        auto& j = dynamic_cast<invoicing::TF_Nota_Faturada_Detalhe_Impressao&>(d);
        visto = true;
        EXPECT_EQ(j.Empresa, 1);
        EXPECT_EQ(linhas(*j.Q_Nota), (QStringList{u"1050/237/Gerado"_s, u"1050/341/Gerado"_s}));
        EXPECT_FALSE(j.AdrockDateTimeEdit1->isEnabled()) << "no title of 1050 is in an index";
        j.SelecionaTodos();
        EXPECT_EQ(j.NotasSelecionadas().size(), 2);
        j.boleto_1->setValue(17);
        j.boleto_2->setValue(17);
        j.CurrencyEdit1->setValue(0);
        EXPECT_THROW(j.b_imprimirClick(), platform::Abort);
        EXPECT_EQ(ultima(), u"Não é possível imprimir os boletos para o banco 000!!!"_s);
        EXPECT_EQ(gBoletos.chamadas, 0);
        j.CurrencyEdit1->setValue(237);
        j.b_imprimirClick();
        return int(QDialog::Accepted);
    });
    lista().b_imprime_boleto->click();
    ASSERT_TRUE(visto);
    EXPECT_EQ(gBoletos.chamadas, 1);
    EXPECT_EQ(gBoletos.titulos, (QStringList{u"1050/237/300.00"_s, u"1050/237/200.00"_s}))
        << "341's title, the settled one and the wallet one are not printed";
    EXPECT_EQ(valor(u"SELECT string_agg(DISTINCT numero::text, ',') FROM tulva.clausula_in WHERE chave = 0"_s).toString(),
              u"10850"_s);

    // 1051's title is in index 9: the base date enabled on the server's day.
    ASSERT_TRUE(lista().Q_Nota_Saida->locate(u"SEQUENCIAL_NOTA_SAIDA"_s, 10851));
    visto = false;
    ui.onModal([&](QDialog& d) {
        auto& j = dynamic_cast<invoicing::TF_Nota_Faturada_Detalhe_Impressao&>(d);
        visto = true;
        EXPECT_EQ(linhas(*j.Q_Nota), QStringList{u"1051/237/Gerado"_s});
        EXPECT_TRUE(j.AdrockDateTimeEdit1->isEnabled());
        EXPECT_EQ(j.AdrockDateTimeEdit1->date(), valor(u"SELECT current_date"_s).toDate());
        return int(QDialog::Rejected);
    });
    lista().b_imprime_boleto->click();
    EXPECT_TRUE(visto);
    platform::setExportTable({});
}

} // namespace
} // namespace tulva::test
