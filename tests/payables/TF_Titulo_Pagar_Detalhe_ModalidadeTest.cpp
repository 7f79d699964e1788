// "Modalidade de Pagamento" headless on the seed "pagar": a row of each of the thirteen bank
// pages, a new row's supplier defaults, PIX rows on show, a payee's and a closed entry note's row
// read-only and the next row editable again, the save in both modes with Banrisul's refusals, and
// the barcode reader through a pseudo-terminal pair.
#include "payables/modality/TF_Titulo_Pagar_Detalhe_Modalidade.h"

#include "boleto/BoletoTestSupport.h"
#include "boleto/Titulo.h"
#include "frame/FrameTestSupport.h"
#include "frame/LeitorSerial.h"
#include "frame/Rotinas.h"
#include "frame/TDataModule_Library.h"
#include "frame/TF_PesquisaGlobal.h"
#include "payables/banks/TF_Banco.h"
#include "payables/modality/CodigosModalidade.h"
#include "payables/modality/RegrasJanelaModalidade.h"
#include "payables/titles/TF_Titulo_Pagar.h"
#include "platform/Abort.h"
#include "platform/DBControls.h"
#include "platform/DataSource.h"
#include "platform/Database.h"
#include "platform/Field.h"
#include "platform/MemDataset.h"
#include "platform/Query.h"
#include "support/Retrato.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"
#include "frame/Sessao.h"
#include "PagarSemeado.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

using namespace tulva;
using namespace Qt::StringLiterals;
using namespace tulva::payables;
using namespace tulva::payables::modality;

namespace {

const char* const kColunas =
    "codigo_banco_modalidade, modalidade_pagamento, descricao_modalidade, codigo_banco_fornecedor, codigo_agencia_fornecedor, "
    "digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor, banco_credito, tipo_chave, chave_pix, "
    "pix_qrcode, codigo_compensacao, id_tipo_codbar, valor_documento, campo_livre";

class JanelaModalidade : public ::testing::Test {
public:
    static void SetUpTestSuite()
    {
        test::SemeiaPagar();
    }

protected:
    void SetUp() override
    {
        banco().execute("BEGIN");
        lista = std::make_unique<titles::TF_Titulo_Pagar>();
        // The payable detail's modality rows of one title, as the window saves them.
        q = std::make_unique<platform::Query>(frame::DataModule_Library->Data_Base);
        q->setObjectName("Q_Titulo_Modalidade");
        q->setSql("SELECT m.*, b.leiaute_pagfor FROM tulva_fin.titulo_pagar_modalidade m "
                  "LEFT JOIN tulva_fin.banco b ON b.codigo_banco = m.codigo_banco_modalidade "
                  "WHERE m.sequencial_titulo_pagar = :titulo ORDER BY m.id_titulo_pagar_modalidade");
        q->setCachedUpdates(true);
        upd = std::make_unique<platform::UpdateSql>();
        QString sets, valores;
        for (const QString& c : QString::fromLatin1(kColunas).split(", ")) {
            sets += (sets.isEmpty() ? "" : ", ") + c + " = :" + c;
            valores += ", :" + c;
        }
        upd->modifySql = "UPDATE tulva_fin.titulo_pagar_modalidade SET " + sets +
                         " WHERE id_titulo_pagar_modalidade = :OLD_ID_TITULO_PAGAR_MODALIDADE";
        upd->insertSql = QString("INSERT INTO tulva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, "
                                 "sequencial_titulo_pagar, valor, %1) VALUES (:id_titulo_pagar_modalidade, "
                                 ":sequencial_titulo_pagar, :valor%2)")
                             .arg(QString::fromLatin1(kColunas), valores);
        q->setUpdateObject(upd.get());
        q->onNewRecord = [this](platform::Dataset& d) {
            d.field("ID_TITULO_PAGAR_MODALIDADE").setValue(16999);
            d.field("SEQUENCIAL_TITULO_PAGAR").setValue(titulo);
            d.field("VALOR").setValue(10);
            d.field("MODALIDADE_PAGAMENTO").setValue("01");
            d.field("DESCRICAO_MODALIDADE").setValue("Crédito Conta Corrente");
            for (const auto& [c, v] : novos) d.field(c).setValue(v);
        };
        fonte = new platform::DataSource(q.get(), q.get());
        janela = std::make_unique<TF_Titulo_Pagar_Detalhe_Modalidade>(*lista, fonte);
        janela->NotaEntradaFechada = [this] { return notaFechada; };
    }
    void TearDown() override
    {
        janela.reset();
        q.reset();
        lista.reset();
        banco().execute("ROLLBACK");
    }
    platform::Connection& banco() { return biblioteca.banco(); }
    QString sql(const QString& s, const platform::Params& p = {}) { return banco().scalar(s, p).toString(); }
    // A stored row of the title.
    void linha(int id, double tituloDaLinha, const QString& valores)
    {
        banco().execute(QString("INSERT INTO tulva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, "
                                "sequencial_titulo_pagar, valor, %1) VALUES (%2, %3, 10, %4)")
                            .arg(QString::fromLatin1(kColunas))
                            .arg(id)
                            .arg(tituloDaLinha)
                            .arg(valores));
    }
    // Opens the title in the list and the window on its row id (0: a new row), `passo` while it is up.
    void abre(double t, int id, std::function<void(TF_Titulo_Pagar_Detalhe_Modalidade&)> passo)
    {
        titulo = t;
        ASSERT_TRUE(lista->AbreNoTitulo(t));
        q->close();
        q->bind("titulo", t).open();
        ui.onModal([&](QDialog&) {
            passo(*janela);
            return int(QDialog::Rejected);
        });
        if (id == 0) janela->NovoRegistro(*q);
        else {
            ASSERT_TRUE(q->locate("ID_TITULO_PAGAR_MODALIDADE", id)) << id;
            janela->AlteraRegistro(*q);
        }
    }
    QString campo(const char* c) { return q->field(c).asString(); }
    QWidget* paginaDe(Pagina p) { return janela->paginas.de(p, Elemento::PaginaBanco); }
    bool visivel(Pagina p) { return janela->PageControl1->isTabVisible(janela->PageControl1->indexOf(paginaDe(p))); }
    // The data-aware edits of a column anywhere in the window.
    QList<platform::DBEdit*> edits(const char* coluna)
    {
        QList<platform::DBEdit*> r;
        for (platform::DBEdit* e : janela->findChildren<platform::DBEdit*>())
            if (e->dataField().compare(QLatin1StringView(coluna), Qt::CaseInsensitive) == 0) r << e;
        return r;
    }

    test::BibliotecaConectada biblioteca;
    test::ScriptedUi ui;
    std::unique_ptr<titles::TF_Titulo_Pagar> lista;
    std::unique_ptr<platform::Query> q;
    std::unique_ptr<platform::UpdateSql> upd;
    platform::DataSource* fonte = nullptr;
    std::unique_ptr<TF_Titulo_Pagar_Detalhe_Modalidade> janela;
    double titulo = 15001;
    bool notaFechada = false;
    std::vector<std::pair<QString, QVariant>> novos;
};

// Each paying bank shows its own page and no other; Bradesco by its payment layout.
TEST_F(JanelaModalidade, ARowOfEachBankShowsItsPageAlone)
{
    banco().execute("INSERT INTO tulva_fin.banco (codigo_banco, nome) VALUES (41, 'BANRISUL'), (637, 'SOFISA') "
                    "ON CONFLICT (codigo_banco) DO NOTHING");
    int id = 16000;
    for (Pagina p : PaginasComModalidade()) {
        SCOPED_TRACE(LegendaPagina(p).toStdString());
        const int b = BancoDaPagina(p);
        if (b == 237)
            banco().execute("UPDATE tulva_fin.banco SET leiaute_pagfor = :l WHERE codigo_banco = 237",
                            {{"l", p == Pagina::Bradesco240 ? QString::fromLatin1(kLeiauteCnab240) : QString("PAGFOR")}});
        linha(++id, 15001, QString("%1, '01', 'Crédito Conta Corrente', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, "
                                   "NULL, 0, NULL")
                               .arg(b));
        abre(15001, id, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j) {
            EXPECT_EQ(j.PaginaAtual(), p);
            EXPECT_EQ(j.windowTitle(), "Modalidade de Pagamento");
            for (Pagina outra : PaginasComModalidade()) EXPECT_EQ(visivel(outra), outra == p) << LegendaPagina(outra).toStdString();
            EXPECT_EQ(j.PageControl1->currentWidget(), paginaDe(p));
            test::SalvaRetrato(j, QString("modalidade_%1.png").arg(j.PageControl1->currentWidget()->objectName()));
        });
        banco().execute("DELETE FROM tulva_fin.titulo_pagar_modalidade WHERE id_titulo_pagar_modalidade = :id", {{"id", id}});
    }
    // A Banco do Brasil row keeps its modality: the list shows the row's code before its item is
    // turned into the row's writes.
    linha(++id, 15001, "1, '05', 'Crédito em Conta Poupança', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, "
                       "NULL");
    abre(15001, id, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j) {
        EXPECT_EQ(j.PaginaAtual(), Pagina::Brasil);
        EXPECT_EQ(campo("MODALIDADE_PAGAMENTO"), "05");
        EXPECT_EQ(j.paginas.get<QComboBox>(NomeElemento(Pagina::Brasil, Elemento::ListaModalidade))->currentData().toString(), "05");
    });
    // A paying bank without a page hides every page.
    linha(++id, 15001, "999, '01', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL");
    abre(15001, id, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j) {
        EXPECT_EQ(j.PaginaAtual(), Pagina::Nenhuma);
        for (Pagina outra : PaginasComModalidade()) EXPECT_FALSE(visivel(outra));
    });
}

// Choosing another Banco do Brasil item writes its code, its text and its defaults into the row
// and arranges the page for the new code: the account sub-page gives way to the títulos one.
TEST_F(JanelaModalidade, ChoosingABancoDoBrasilItemWritesTheRowAndArrangesThePage)
{
    linha(16601, 15001, "1, '01', 'Crédito em Conta Corrente', 1, NULL, NULL, '123', '4', NULL, NULL, NULL, NULL, NULL, NULL, 0, "
                        "NULL");
    const auto subVisivel = [&](Elemento e) {
        QWidget* sub = janela->paginas.de(Pagina::Brasil, e);
        auto* abas = qobject_cast<QTabWidget*>(sub->parentWidget()->parentWidget());
        return abas->isTabVisible(abas->indexOf(sub));
    };
    abre(15001, 16601, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j) {
        auto* lista = j.paginas.get<QComboBox>(NomeElemento(Pagina::Brasil, Elemento::ListaModalidade));
        ASSERT_NE(lista, nullptr);
        ASSERT_TRUE(subVisivel(Elemento::SubCC));
        ASSERT_FALSE(subVisivel(Elemento::SubTIT));
        const int titulos = lista->findData("30");
        ASSERT_GE(titulos, 0);
        lista->setCurrentIndex(titulos);
        emit lista->activated(titulos);
        EXPECT_EQ(campo("MODALIDADE_PAGAMENTO"), "30");
        EXPECT_EQ(campo("DESCRICAO_MODALIDADE"), lista->itemText(titulos));
        EXPECT_FALSE(subVisivel(Elemento::SubCC));
        EXPECT_TRUE(subVisivel(Elemento::SubTIT));
        EXPECT_FALSE(subVisivel(Elemento::SubTRIB));
        // "Crédito Administrativo" empties the supplier's account and its digit.
        const int administrativo = lista->findData("02");
        lista->setCurrentIndex(administrativo);
        emit lista->activated(administrativo);
        EXPECT_EQ(campo("MODALIDADE_PAGAMENTO"), "02");
        EXPECT_EQ(campo("DESCRICAO_MODALIDADE"), "Crédito Administrativo");
        EXPECT_EQ(campo("CONTA_CORRENTE_FORNECEDOR"), "");
        EXPECT_EQ(campo("DIGITO_CONTA_FORNECEDOR"), "");
        EXPECT_TRUE(subVisivel(Elemento::SubCC));
        EXPECT_FALSE(subVisivel(Elemento::SubTIT));
    });
}

// A new row takes the supplier register's bank data into its empty fields only.
TEST_F(JanelaModalidade, ANewRowTakesTheSuppliersBankDataIntoItsEmptyFields)
{
    novos = {{"CODIGO_BANCO_MODALIDADE", 341}, {"CONTA_CORRENTE_FORNECEDOR", "999"}};
    abre(15001, 0, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j) {
        EXPECT_EQ(j.PaginaAtual(), Pagina::Itau);
        EXPECT_EQ(campo("CODIGO_BANCO_FORNECEDOR"), "341");
        EXPECT_EQ(campo("CODIGO_AGENCIA_FORNECEDOR"), "1501");
        EXPECT_EQ(campo("DIGITO_AGENCIA_FORNECEDOR"), "1");
        EXPECT_EQ(campo("CONTA_CORRENTE_FORNECEDOR"), "999") << "a field already filled is kept";
        EXPECT_EQ(campo("DIGITO_CONTA_FORNECEDOR"), "2");
        EXPECT_EQ(campo("MODALIDADE_PAGAMENTO"), "01");
        EXPECT_DOUBLE_EQ(j.NovoCodBanco, 341);
        EXPECT_TRUE(j.B_Novo->isEnabled());
        EXPECT_TRUE(j.B_AtualizaCadForn->isEnabled()) << "no payee";
    });
}

// Showing a row empties the barcode entries of the fixed-list pages; the view-based banks'
// entries (Banrisul, Safra, Sofisa, SICOOB) keep what was typed.
TEST_F(JanelaModalidade, ShowEmptiesTheFixedListPagesBarcodeEntriesOnly)
{
    banco().execute("INSERT INTO tulva_fin.banco (codigo_banco, nome) VALUES (41, 'BANRISUL') ON CONFLICT (codigo_banco) DO NOTHING");
    struct Caso {
        Pagina pagina;
        bool esvazia;
    };
    int id = 16700;
    for (const Caso& c : {Caso{Pagina::Itau, true}, Caso{Pagina::Brasil, true}, Caso{Pagina::Sicoob, false},
                          Caso{Pagina::Banrisul, false}}) {
        SCOPED_TRACE(LegendaPagina(c.pagina).toStdString());
        linha(++id, 15001, QString("%1, '01', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL")
                               .arg(BancoDaPagina(c.pagina)));
        auto* edit = janela->paginas.get<QLineEdit>(NomeElemento(c.pagina, Elemento::EditCodigoBarra));
        ASSERT_NE(edit, nullptr);
        abre(15001, id, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j) {
            ASSERT_EQ(j.PaginaAtual(), c.pagina);
            edit->setText("34191999900000001501234567890123456789012345");
        });
        abre(15001, id, [&](TF_Titulo_Pagar_Detalhe_Modalidade&) {
            EXPECT_EQ(edit->text().isEmpty(), c.esvazia) << edit->text().toStdString();
        });
    }
}

// Each page's clear button empties its barcode edit and gives it the focus; the row is untouched.
TEST_F(JanelaModalidade, EachPagesClearButtonEmptiesItsBarcodeEditOnly)
{
    linha(16790, 15001, QString("341, '31', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL"));
    abre(15001, 16790, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j) {
        const QString antes = j.MainTable->field(QStringLiteral("LINHA_DIGITAVEL_BOLETO")).asString()
                              + j.MainTable->field(QStringLiteral("CODIGO_BARRA_BOLETO")).asString();
        for (Pagina p : PaginasComModalidade()) {
            SCOPED_TRACE(LegendaPagina(p).toStdString());
            auto* edit = janela->paginas.get<QLineEdit>(NomeElemento(p, Elemento::EditCodigoBarra));
            auto* limpa = janela->paginas.get<QAbstractButton>(NomeElemento(p, Elemento::LimpaCodigoBarra));
            ASSERT_NE(edit, nullptr);
            ASSERT_NE(limpa, nullptr);
            edit->setText(QStringLiteral("23790504004"));
            limpa->click();
            EXPECT_TRUE(edit->text().isEmpty());
        }
        EXPECT_EQ(j.MainTable->field(QStringLiteral("LINHA_DIGITAVEL_BOLETO")).asString()
                      + j.MainTable->field(QStringLiteral("CODIGO_BARRA_BOLETO")).asString(),
                  antes);
    });
}

// A PIX row loses its bank fields on show: "45" always with its QR code, "47" when altered with
// its key; a new "47" row keeps them.
TEST_F(JanelaModalidade, PixRowsLoseTheirBankFieldsOnShow)
{
    linha(16101, 15001, "341, '45', 'PIX', 341, '1501', '1', '15010', '2', 'ITAU', '02', 'A@B.COM', 'QR', NULL, NULL, 0, NULL");
    linha(16102, 15001, "341, '47', 'PIX QR', 341, '1501', '1', '15010', '2', 'ITAU', '02', 'A@B.COM', 'QR', NULL, NULL, 0, NULL");
    abre(15001, 16101, [&](TF_Titulo_Pagar_Detalhe_Modalidade&) {
        for (const char* c : {"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO", "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR",
                              "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR", "PIX_QRCODE"})
            EXPECT_TRUE(q->field(c).isNull()) << c;
        EXPECT_EQ(campo("CHAVE_PIX"), "A@B.COM");
    });
    abre(15001, 16102, [&](TF_Titulo_Pagar_Detalhe_Modalidade&) {
        for (const char* c : {"CODIGO_BANCO_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR", "TIPO_CHAVE", "CHAVE_PIX"})
            EXPECT_TRUE(q->field(c).isNull()) << c;
        EXPECT_EQ(campo("PIX_QRCODE"), "QR");
    });
    novos = {{"CODIGO_BANCO_MODALIDADE", 341}, {"MODALIDADE_PAGAMENTO", "47"}, {"TIPO_CHAVE", "02"}, {"CHAVE_PIX", "X@Y.COM"}};
    abre(15001, 0, [&](TF_Titulo_Pagar_Detalhe_Modalidade&) {
        EXPECT_EQ(campo("CODIGO_BANCO_FORNECEDOR"), "341") << "a new QR-code row keeps the supplier's bank";
        EXPECT_EQ(campo("CHAVE_PIX"), "X@Y.COM");
    });
}

// A payee's row shows its bank fields read-only; the same window on the next title's row has
// them editable again. A closed entry note's row is read-only, the next one is not.
TEST_F(JanelaModalidade, LockedRowsAndTheNextTitlesRowEditableAgain)
{
    linha(16201, 15007, "341, '01', NULL, 237, '1504', '4', '77001', '9', NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL");
    linha(16202, 15001, "341, '01', NULL, 341, '1501', '1', '15010', '2', NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL");
    const auto editaveis = [&](bool esperado) {
        for (const char* c : {"CODIGO_BANCO_FORNECEDOR", "CODIGO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR"}) {
            const QList<platform::DBEdit*> lista = edits(c);
            ASSERT_FALSE(lista.isEmpty()) << c;
            for (platform::DBEdit* e : lista) EXPECT_EQ(!e->isReadOnly(), esperado) << e->objectName().toStdString();
        }
    };
    abre(15007, 16201, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j) {
        editaveis(false);
        EXPECT_FALSE(j.B_AtualizaCadForn->isEnabled());
        EXPECT_FALSE(j.paginas.de(Pagina::Itau, Elemento::BotaoBancoFornecedor)->isEnabled());
        EXPECT_TRUE(j.B_Grava->isEnabled());
    });
    abre(15001, 16202, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j) {
        editaveis(true);
        EXPECT_TRUE(j.B_AtualizaCadForn->isEnabled());
        EXPECT_TRUE(j.paginas.de(Pagina::Itau, Elemento::BotaoBancoFornecedor)->isEnabled());
    });
    notaFechada = true;
    abre(15001, 16202, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j) {
        editaveis(false);
        for (QWidget* w : {static_cast<QWidget*>(j.DBEdit2), static_cast<QWidget*>(j.B_Grava), static_cast<QWidget*>(j.B_Novo),
                           static_cast<QWidget*>(j.B_Leitor), static_cast<QWidget*>(j.B_AtualizaCadForn),
                           static_cast<QWidget*>(j.SpeedButton6), static_cast<QWidget*>(j.SpeedButton7)})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    });
    notaFechada = false;
    abre(15001, 16202, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j) {
        editaveis(true);
        EXPECT_TRUE(j.DBEdit2->isEnabled());
        EXPECT_TRUE(j.B_Grava->isEnabled());
    });
}

// "&Grava": the base save in its own unit; in return mode the row posted and applied in the
// caller's unit, "&Novo" disabled; Banrisul's PIX refusals store nothing.
TEST_F(JanelaModalidade, SavesInBothModesAndBanrisulRefusesItsPixCases)
{
    linha(16301, 15001, "341, '01', NULL, 341, '1501', '1', '15010', '2', NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL");
    abre(15001, 16301, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j) {
        q->field("CONTA_CORRENTE_FORNECEDOR").setValue("55555");
        j.B_Grava->click();
    });
    EXPECT_EQ(sql("SELECT conta_corrente_fornecedor FROM tulva_fin.titulo_pagar_modalidade WHERE id_titulo_pagar_modalidade = 16301"),
              "55555");

    lista->utiliza_devolucao = 1;
    abre(15001, 16301, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j) {
        EXPECT_FALSE(j.B_Novo->isEnabled());
        q->field("CONTA_CORRENTE_FORNECEDOR").setValue("66666");
        j.B_Grava->click();
    });
    EXPECT_EQ(sql("SELECT conta_corrente_fornecedor FROM tulva_fin.titulo_pagar_modalidade WHERE id_titulo_pagar_modalidade = 16301"),
              "66666");
    // A PIX transfer whose e-mail key has no "@" stops the save in either mode.
    abre(15001, 16301, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j) {
        q->field("MODALIDADE_PAGAMENTO").setValue("45");
        q->field("TIPO_CHAVE").setValue("02");
        q->field("CHAVE_PIX").setValue("SEMARROBA");
        j.B_Grava->click();
        EXPECT_EQ(ui.texts().last(), "O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar.");
    });
    EXPECT_EQ(sql("SELECT modalidade_pagamento FROM tulva_fin.titulo_pagar_modalidade WHERE id_titulo_pagar_modalidade = 16301"), "01");
    lista->utiliza_devolucao = 0;

    banco().execute("INSERT INTO tulva_fin.banco (codigo_banco, nome) VALUES (41, 'BANRISUL') ON CONFLICT (codigo_banco) DO NOTHING");
    linha(16302, 15001, "41, '01', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '009', NULL, 0, NULL");
    struct Caso {
        const char *modalidade, *tipo, *chave, *mensagem;
    };
    const Caso casos[] = {
        {"01", nullptr, nullptr, "Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\""},
        {"45", nullptr, nullptr,
         "Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório o campo \"Tipo PIX\" prenchido! Por favor verifique"},
        {"45", "04", " ",
         "Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório o campo \"CHAVE PIX\" prenchido! Por favor verifique"},
        {"45", "05", nullptr, nullptr}, // bank data need no key: saved
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.modalidade + std::string("/") + (c.tipo ? c.tipo : "-"));
        const qsizetype antes = ui.texts().size();
        abre(15001, 16302, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j) {
            q->field("MODALIDADE_PAGAMENTO").setValue(c.modalidade);
            q->field("TIPO_CHAVE").setValue(c.tipo ? QVariant(c.tipo) : QVariant());
            q->field("CHAVE_PIX").setValue(c.chave ? QVariant(c.chave) : QVariant());
            j.B_Grava->click();
        });
        const QString gravada =
            sql("SELECT modalidade_pagamento FROM tulva_fin.titulo_pagar_modalidade WHERE id_titulo_pagar_modalidade = 16302");
        if (c.mensagem) {
            ASSERT_GT(ui.texts().size(), antes);
            EXPECT_EQ(ui.texts().last(), c.mensagem);
            EXPECT_EQ(gravada, "01");
        } else {
            EXPECT_EQ(ui.texts().size(), antes);
            EXPECT_EQ(gravada, "45");
        }
    }
}

// Enter in the page's barcode edit splits the code by the row's barcode type into the row and the
// grid; for a checked modality (31) a short code is refused by its count and a wrong general digit
// by its check, before the split, and change nothing; a value typed in the grid goes back into its
// column.
TEST_F(JanelaModalidade, TheBarcodeSplitAndTheGridOnTheItauPage)
{
    linha(16501, 15001, "341, '31', NULL, 341, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1541, 0, 'ANTIGO'");
    abre(15001, 16501, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j) {
        auto* edit = j.paginas.get<QLineEdit>(NomeElemento(Pagina::Itau, Elemento::EditCodigoBarra));
        ASSERT_NE(edit, nullptr);
        EXPECT_TRUE(edit->text().isEmpty());
        edit->setText("3419876");
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(ui.texts().last(), "Atenção! Quantidade de dígitos do Código de Barra Incorreta!");
        EXPECT_EQ(campo("CAMPO_LIVRE"), "ANTIGO");
        edit->setText("34191" "9999" "0000000150" "1234567890123456789012345");
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(ui.texts().last(), "Atenção! Código de Barra Incorreto!\rDígito verificador do Código de Barras não confere!");
        EXPECT_EQ(campo("CAMPO_LIVRE"), "ANTIGO");
        edit->setText("34196" "9999" "0000000150" "1234567890123456789012345");
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(campo("CODIGO_BANCO"), "341");
        EXPECT_EQ(campo("FATOR_VENCIMENTO"), "9999");
        EXPECT_DOUBLE_EQ(q->field("VALOR_DOCUMENTO").value().toDouble(), 1.5);
        EXPECT_EQ(campo("CAMPO_LIVRE"), "1234567890123456789012345");
        ASSERT_TRUE(j.Q_Grid->active());
        EXPECT_EQ(j.Q_Grid->recordCount(), 6);
        ASSERT_TRUE(j.Q_Grid->locate("NOME_CAMPO", "VALOR_DOCUMENTO"));
        EXPECT_EQ(j.Q_Grid->field("VALOR_CAMPO").asString(), "1,5");
        j.Q_Grid->edit();
        j.Q_Grid->field("VALOR_CAMPO").setValue("2,75");
        j.Q_Grid->post();
        EXPECT_DOUBLE_EQ(q->field("VALOR_DOCUMENTO").value().toDouble(), 2.75);

        // The same boleto as a typed line with one wrong digit: refused by Enter and by leaving
        // the edit, which keeps the focus; the row keeps the barcode's columns.
        auto* grupo = j.paginas.get<platform::DBRadioGroup>(NomeElemento(Pagina::Itau, Elemento::GrupoTipoLayout));
        ASSERT_NE(grupo, nullptr);
        grupo->setItemIndex(1);
        QString linha = boleto::test::Algarismos(
            boleto::TgbCobCodBar("34196" "9999" "0000000150" "1234567890123456789012345").LinhaDigitavel());
        linha[14] = linha[14] == u'9' ? u'0' : QChar(linha[14].unicode() + 1);
        edit->setText(linha);
        const qsizetype antes = ui.texts().size();
        QTest::keyClick(edit, Qt::Key_Return);
        ASSERT_EQ(ui.texts().size(), antes + 1);
        EXPECT_EQ(ui.texts().last(), "Atenção! Linha Digitável Incorreta!\rDac´s da Linha Digitável não conferem!");
        EXPECT_THROW(j.SaiCodigoBoleto(*edit), platform::Abort);
        EXPECT_EQ(ui.texts().size(), antes + 2);
        EXPECT_EQ(campo("CAMPO_LIVRE"), "1234567890123456789012345");
        EXPECT_DOUBLE_EQ(q->field("VALOR_DOCUMENTO").value().toDouble(), 2.75);
    });
}

// The reader opens on the workstation's parameters when the window shows, stays closed and
// silent without them, and delivers a CR LF line; one and a half stop bits give the message and
// the window goes on.
TEST_F(JanelaModalidade, TheReaderOpensWithTheWorkstationsParametersOnly)
{
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(grantpt(master), 0);
    ASSERT_EQ(unlockpt(master), 0);
    const QString escravo = QString::fromLatin1(ptsname(master));
    const QString estacao = frame::NomeEstacao().toUpper();
    banco().execute("DELETE FROM tulva_pcp.parametro_balanca WHERE estacao = :e", {{"e", estacao}});
    linha(16401, 15001, "341, '31', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL");
    abre(15001, 16401, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j) { EXPECT_FALSE(j.ComPortLeitor->aberto()); });
    EXPECT_TRUE(ui.texts().isEmpty()) << "no parameter row: nothing shown";

    banco().execute("INSERT INTO tulva_pcp.parametro_balanca (codigo_empresa, estacao, tipo_leitor, porta_leitor, "
                    "bits_segundos_leitor, bits_dados_leitor, bits_parada_leitor, paridade_leitor, controle_fluxo_leitor) "
                    "VALUES (1, :e, 'S', :p, 19200, 7, 2, 'Par', 'Nenhum')",
                    {{"e", estacao}, {"p", escravo}});
    abre(15001, 16401, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j) {
        ASSERT_TRUE(j.ComPortLeitor->aberto());
        EXPECT_EQ(j.ComPortLeitor->configuracao().velocidade, 19200);
        EXPECT_EQ(j.ComPortLeitor->configuracao().parada, QSerialPort::TwoStop);
        EXPECT_EQ(j.ComPortLeitor->configuracao().paridade, QSerialPort::EvenParity);
        QSignalSpy pacotes(j.ComPortLeitor, &frame::LeitorSerial::pacote);
        const QByteArray linhaLida("23790000000000000000000000000000000000000000\r\n");
        EXPECT_EQ(::write(master, linhaLida.constData(), size_t(linhaLida.size())), linhaLida.size());
        EXPECT_TRUE(QTest::qWaitFor([&] { return pacotes.size() == 1; }, 10000));
    });
    banco().execute("UPDATE tulva_pcp.parametro_balanca SET bits_parada_leitor = 1.5 WHERE estacao = :e", {{"e", estacao}});
    bool mostrou = false;
    abre(15001, 16401, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j) {
        EXPECT_FALSE(j.ComPortLeitor->aberto());
        mostrou = j.isVisible();
    });
    EXPECT_TRUE(mostrou) << "the window goes on without the reader";
    ASSERT_FALSE(ui.texts().isEmpty());
    EXPECT_EQ(ui.texts().last(), frame::kFalhaLeitor);
    ::close(master);
}

} // namespace

namespace {

// Types the text into the edit (emptied first) and leaves it with Tab, as the user does; whether
// the focus left it.
bool Digita(QLineEdit* e, const QString& texto)
{
    if (QApplication::focusWidget() == nullptr || QApplication::focusWidget()->window() != e->window()) {
        e->window()->activateWindow();
        if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == e->window(); }, 1000)) {
            QT_WARNING_PUSH
            QT_WARNING_DISABLE_DEPRECATED
            QApplication::setActiveWindow(e->window());
            QT_WARNING_POP
        }
        EXPECT_EQ(QApplication::activeWindow(), e->window());
    }
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Backspace);
    if (!texto.isEmpty()) QTest::keyClicks(e, texto);
    QTest::keyClick(e, Qt::Key_Tab);
    return QApplication::focusWidget() != e;
}

// The lookup dialog's step choosing the row whose column has the value (or cancelling).
std::function<int(QDialog&)> Escolhe(const char* coluna, QVariant valor)
{
    return [coluna, valor](QDialog& d) {
        auto& p = dynamic_cast<frame::TF_PesquisaGlobal&>(d);
        if (valor.isNull()) return int(QDialog::Rejected);
        EXPECT_TRUE(p.Query->locate(QString::fromUtf8(coluna), valor)) << valor.toString().toStdString();
        return int(QDialog::Accepted);
    };
}

} // namespace

// The account sub-pages' supplier bank, through the lookup and typed: the name into BANCO_CREDITO
// by each behaviour (Itaú's name only, Banco do Brasil's clearing emptied for bank 1, Bradesco CNAB
// 240's warning, SICOOB's refusal, Bradesco PAGFOR DDA's panel); a cancelled lookup changes
// nothing; F3 under its rule; the bank register's button.
TEST_F(JanelaModalidade, AccountSubPagesWriteTheSupplierBanksNameByTheirBehaviour)
{
    const auto edit = [&](const char* nome) { return janela->paginas.get<QLineEdit>(QString::fromLatin1(nome)); };
    const auto botao = [&](const char* nome) { return janela->paginas.get<QAbstractButton>(QString::fromLatin1(nome)); };
    // Itaú (A): the lookup's choice and its name at once; typed unknown and empty banks.
    linha(16801, 15001, "341, '01', NULL, 341, NULL, NULL, NULL, NULL, 'ITAU', NULL, NULL, NULL, NULL, NULL, 0, NULL");
    abre(15001, 16801, [&](TF_Titulo_Pagar_Detalhe_Modalidade&) {
        ui.onModal(Escolhe("Código", QVariant()));
        botao("psqBancoItau1")->click();
        EXPECT_EQ(campo("CODIGO_BANCO_FORNECEDOR"), "341") << "cancelled: nothing changed";
        EXPECT_EQ(campo("BANCO_CREDITO"), "ITAU");
        ui.onModal([](QDialog& d) {
            test::SalvaRetrato(d, QStringLiteral("modalidade_pesquisa_banco_fornecedor.png"));
            return Escolhe("Código", 237)(d);
        });
        botao("psqBancoItau1")->click();
        EXPECT_EQ(campo("CODIGO_BANCO_FORNECEDOR"), "237");
        EXPECT_EQ(campo("BANCO_CREDITO"), "BRADESCO");
        EXPECT_TRUE(Digita(edit("dbeCodBancoFornItau"), "999"));
        EXPECT_EQ(campo("BANCO_CREDITO"), "");
        EXPECT_TRUE(Digita(edit("dbeCodBancoFornItau"), ""));
        EXPECT_TRUE(q->field("BANCO_CREDITO").isNull());
        // F3 always on this edit; on Banco Real's only while its button is enabled.
        const int antes = ui.modalRuns();
        ui.onModal(Escolhe("Código", 341));
        QTest::keyClick(edit("dbeCodBancoFornItau"), Qt::Key_F3);
        EXPECT_EQ(ui.modalRuns(), antes + 1);
        EXPECT_EQ(campo("BANCO_CREDITO"), "ITAU");
        botao("psqBancoReal1")->setEnabled(false);
        QTest::keyClick(edit("dbeCodBancoFornReal"), Qt::Key_F3);
        EXPECT_EQ(ui.modalRuns(), antes + 1);
        // The bank register's button opens the register.
        ui.onModal([](QDialog& d) {
            EXPECT_NE(dynamic_cast<banks::TF_Banco*>(&d), nullptr);
            return int(QDialog::Rejected);
        });
        botao("SpeedButton21")->click();
        EXPECT_EQ(ui.modalRuns(), antes + 2);
    });
    // Banco do Brasil (B): bank 1 empties the DOC/TED choice, another bank keeps it.
    linha(16802, 15001, "1, '01', NULL, 341, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '700', NULL, 0, NULL");
    abre(15001, 16802, [&](TF_Titulo_Pagar_Detalhe_Modalidade&) {
        ui.onModal(Escolhe("Código", 237));
        botao("psqBancoBB1")->click();
        EXPECT_EQ(campo("CODIGO_COMPENSACAO"), "700") << ui.texts().join("|").toStdString();
        ui.onModal(Escolhe("Código", 1));
        botao("psqBancoBB1")->click();
        EXPECT_EQ(campo("BANCO_CREDITO"), "BANCO DO BRASIL");
        EXPECT_TRUE(q->field("CODIGO_COMPENSACAO").isNull());
    });
    // Bradesco CNAB 240 (C): an unknown bank told, the focus back, the exit not refused.
    banco().execute("UPDATE tulva_fin.banco SET leiaute_pagfor = 'CNAB 240' WHERE codigo_banco = 237");
    linha(16803, 15001, "237, '03', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL");
    abre(15001, 16803, [&](TF_Titulo_Pagar_Detalhe_Modalidade&) {
        const qsizetype antes = ui.texts().size();
        Digita(edit("dbeCodBancoFornBradesco"), "999");
        ASSERT_EQ(ui.texts().size(), antes + 1) << ui.texts().join("|").toStdString();
        EXPECT_EQ(ui.texts().last(), "Banco não encontrado. Verifique!");
        EXPECT_EQ(ui.messages().last().icon, QMessageBox::Critical);
        EXPECT_EQ(QApplication::focusWidget(), edit("dbeCodBancoFornBradesco"));
        EXPECT_EQ(campo("CODIGO_BANCO_FORNECEDOR"), "999");
    });
    // SICOOB (D): an unknown bank cannot be left; an empty edit can.
    linha(16804, 15001, "756, '01', NULL, NULL, NULL, NULL, NULL, NULL, 'X', NULL, NULL, NULL, NULL, NULL, 0, NULL");
    abre(15001, 16804, [&](TF_Titulo_Pagar_Detalhe_Modalidade&) {
        ASSERT_TRUE(edit("DBEdit156")->isVisible());
        ASSERT_TRUE(edit("DBEdit156")->isEnabled());
        EXPECT_FALSE(Digita(edit("DBEdit156"), "999"));
        EXPECT_EQ(ui.texts().last(), "Banco do Fornecedor não Localizado! Por favor, verifique!");
        EXPECT_TRUE(q->field("BANCO_CREDITO").isNull());
        EXPECT_TRUE(Digita(edit("DBEdit156"), ""));
        EXPECT_TRUE(Digita(edit("DBEdit156"), "341"));
        EXPECT_EQ(campo("BANCO_CREDITO"), "ITAU");
    });
    // Bradesco PAGFOR DDA (E): the boleto panel for a bank other than 237 only.
    banco().execute("UPDATE tulva_fin.banco SET leiaute_pagfor = 'PAGFOR' WHERE codigo_banco = 237");
    linha(16805, 15001, "237, '30', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL");
    abre(15001, 16805, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j) {
        ASSERT_EQ(j.PaginaAtual(), Pagina::BradescoPagfor);
        QWidget* painel = j.paginas.de(Pagina::BradescoPagfor, Elemento::PainelBoletoDda);
        ui.onModal(Escolhe("Código", 237));
        botao("SpeedButton4")->click();
        EXPECT_EQ(campo("BANCO_CREDITO"), "BRADESCO");
        EXPECT_TRUE(painel->isHidden());
        EXPECT_TRUE(Digita(edit("DBEdit115"), "341"));
        EXPECT_FALSE(painel->isHidden());
        EXPECT_EQ(campo("BANCO_CREDITO"), "ITAU");
        EXPECT_TRUE(Digita(edit("DBEdit115"), ""));
        EXPECT_TRUE(painel->isHidden());
        // The DOC lookup refreshes the name through the account edit of the same field.
        ui.onModal(Escolhe("Código", 1));
        botao("SpeedButton3")->click();
        EXPECT_EQ(campo("BANCO_CREDITO"), "BANCO DO BRASIL");
    });
}

// A bill sub-page's supplier bank: the name in its label, the bank's default type when the bank
// changes or no type is set, the user's type kept on the same bank; a disabled edit takes no F3.
TEST_F(JanelaModalidade, BillSubPagesShowTheBanksNameAndTakeItsDefaultType)
{
    const auto edit = [&](const char* nome) { return janela->paginas.get<QLineEdit>(QString::fromLatin1(nome)); };
    linha(16811, 15001, "341, '31', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL");
    abre(15001, 16811, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j) {
        auto* rotulo = j.paginas.get<QLabel>(QStringLiteral("lblBancoFornItau"));
        ASSERT_NE(rotulo, nullptr);
        ui.onModal(Escolhe("Código", 341));
        j.paginas.get<QAbstractButton>(QStringLiteral("psqBancoItau"))->click();
        EXPECT_EQ(rotulo->text(), "ITAU");
        EXPECT_EQ(campo("ID_TIPO_CODBAR"), "1541");
        EXPECT_DOUBLE_EQ(j.NovoCodBanco, 341);
        q->field("ID_TIPO_CODBAR").setValue(1502);
        EXPECT_TRUE(Digita(edit("dbtCodBancoFornItau"), "341"));
        EXPECT_EQ(campo("ID_TIPO_CODBAR"), "1502") << "the user's type on the same bank";
        EXPECT_TRUE(Digita(edit("dbtCodBancoFornItau"), "237"));
        EXPECT_EQ(campo("ID_TIPO_CODBAR"), "1537");
        EXPECT_EQ(rotulo->text(), "BRADESCO");
        EXPECT_TRUE(Digita(edit("dbtCodBancoFornItau"), "999"));
        EXPECT_EQ(rotulo->text(), "");
        EXPECT_DOUBLE_EQ(j.NovoCodBanco, 999) << "a bank without a default is settled too";
        // An emptied bank ends in the barcode type's refusal, the focus on the bank edit.
        EXPECT_FALSE(Digita(edit("dbtCodBancoFornItau"), ""));
        EXPECT_EQ(ui.texts().last(), "Informe o banco do fornecedor/pagamento para continuar!");
        edit("dbtCodBancoFornItau")->setEnabled(false);
        const int antes = ui.modalRuns();
        QTest::keyClick(edit("dbtCodBancoFornItau"), Qt::Key_F3);
        EXPECT_EQ(ui.modalRuns(), antes);
    });
}

// The paying bank left: a new row of Serra Azul (no bank in its register, an active account at
// 341) takes 341 and its name, a supplier with no bank anywhere 0; an edited row keeps the
// supplier bank typed on it while its paying bank stays and is refilled when it changes; a bank
// without a remittance routine is not offered and is refused with every page hidden.
TEST_F(JanelaModalidade, ThePayingBankFillsTheSupplierBankAndChoosesThePage)
{
    // Payables of Serra Azul and of Couro Norte, as 15001 is.
    for (const auto& [titulo, fornecedor] : {std::pair{15096, 1596}, std::pair{15097, 1503}})
        banco().execute("INSERT INTO tulva_fin.titulo_pagar SELECT (jsonb_populate_record(t, jsonb_build_object("
                        "'sequencial_titulo_pagar', :t, 'numero_titulo', 'NF-' || :t, 'codigo_fornecedor', :f))).* "
                        "FROM tulva_fin.titulo_pagar t WHERE sequencial_titulo_pagar = 15001",
                        {{"t", titulo}, {"f", fornecedor}});
    const auto pagador = [&] { return janela->DBEdit2; };
    abre(15096, 0, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j) {
        EXPECT_TRUE(Digita(pagador(), "237"));
        EXPECT_EQ(campo("CODIGO_BANCO_FORNECEDOR"), "341");
        EXPECT_EQ(campo("BANCO_CREDITO"), "ITAU");
        EXPECT_EQ(j.PaginaAtual(), Pagina::BradescoPagfor);
        EXPECT_TRUE(visivel(Pagina::BradescoPagfor));
        EXPECT_EQ(j.leiaute_pagfor, "PAGFOR");
    });
    abre(15097, 0, [&](TF_Titulo_Pagar_Detalhe_Modalidade&) {
        EXPECT_TRUE(Digita(pagador(), "341"));
        EXPECT_EQ(campo("CODIGO_BANCO_FORNECEDOR"), "0");
        EXPECT_EQ(campo("BANCO_CREDITO"), "");
        EXPECT_TRUE(visivel(Pagina::Itau));
    });
    linha(16821, 15001, "341, '01', NULL, 237, NULL, NULL, NULL, NULL, 'BRADESCO', NULL, NULL, NULL, NULL, NULL, 0, NULL");
    abre(15001, 16821, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j) {
        auto* fornecedor = j.paginas.get<QLineEdit>(QStringLiteral("dbeCodBancoFornItau"));
        EXPECT_TRUE(Digita(fornecedor, "1"));
        EXPECT_TRUE(Digita(pagador(), "341"));
        EXPECT_EQ(campo("CODIGO_BANCO_FORNECEDOR"), "1") << "the typed supplier bank survives the unchanged paying bank";
        EXPECT_EQ(campo("BANCO_CREDITO"), "BANCO DO BRASIL");
        EXPECT_TRUE(Digita(pagador(), "1"));
        EXPECT_EQ(campo("CODIGO_BANCO_FORNECEDOR"), "237") << "another paying bank: the stored supplier bank again";
        EXPECT_EQ(campo("BANCO_CREDITO"), "BRADESCO");
        EXPECT_TRUE(visivel(Pagina::Brasil));
        // F3 in the paying bank opens its lookup, which offers only banks with a remittance routine.
        QList<int> listados;
        ui.onModal([&](QDialog& d) {
            auto& p = dynamic_cast<frame::TF_PesquisaGlobal&>(d);
            for (p.Query->first(); !p.Query->eof(); p.Query->next()) listados << p.Query->field("Código").asInteger();
            p.Query->locate("Código", 341);
            return int(QDialog::Accepted);
        });
        QTest::keyClick(pagador(), Qt::Key_F3);
        EXPECT_TRUE(listados.contains(341));
        EXPECT_FALSE(listados.contains(77));
        EXPECT_EQ(campo("CODIGO_BANCO_MODALIDADE"), "341");
        EXPECT_TRUE(visivel(Pagina::Itau));
        // Typed, a bank without a routine is refused, every page hidden, the focus kept.
        const qsizetype antes = ui.texts().size();
        EXPECT_FALSE(Digita(pagador(), "77"));
        ASSERT_EQ(ui.texts().size(), antes + 1);
        EXPECT_EQ(ui.texts().last(), "Banco não Localizado! Por favor, verifique!");
        EXPECT_EQ(ui.messages().last().icon, QMessageBox::Critical);
        for (Pagina p : PaginasComModalidade()) EXPECT_FALSE(visivel(p)) << LegendaPagina(p).toStdString();
        // 0: silent, no page.
        EXPECT_TRUE(Digita(pagador(), "0"));
        EXPECT_EQ(ui.texts().size(), antes + 1);
        EXPECT_EQ(j.PaginaAtual(), Pagina::Nenhuma);
    });
}

// The favoured name turns the party into a natural person, HSBC's CNPJ sets the purpose 20 when
// it has none, the DOC time sets the DOC/TED type "C" over an empty or unknown one.
TEST_F(JanelaModalidade, FieldDefaultsOfTheFavouredPartyAndTheDocTime)
{
    linha(16831, 15001, "399, '01', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL");
    abre(15001, 16831, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j) {
        q->field("TIPO_PESSOA_FAVORECIDO").setValue("J");
        EXPECT_TRUE(Digita(j.paginas.get<QLineEdit>(QStringLiteral("DBEdit4")), "JOSE DA SILVA"));
        EXPECT_EQ(campo("TIPO_PESSOA_FAVORECIDO"), "F");
        EXPECT_TRUE(Digita(j.paginas.get<QLineEdit>(QStringLiteral("DBEdit5")), "12345678909"));
        EXPECT_EQ(campo("FINALIDADE_DOC"), "20");
        q->field("FINALIDADE_DOC").setValue("05");
        EXPECT_TRUE(Digita(j.paginas.get<QLineEdit>(QStringLiteral("DBEdit5")), "12345678909"));
        EXPECT_EQ(campo("FINALIDADE_DOC"), "05");
    });
    // A TED STR row: the DOC/TED sub-page with its time shown (a DOC row hides it).
    linha(16832, 15001, "237, '08', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL");
    abre(15001, 16832, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j) {
        ASSERT_EQ(j.PaginaAtual(), Pagina::BradescoPagfor);
        auto* hora = j.paginas.get<QLineEdit>(QStringLiteral("AdrockDBDateTimeEdit4"));
        struct Caso {
            QVariant antes;
            const char* depois;
        };
        for (const Caso& c : {Caso{QVariant(), "C"}, Caso{"D", "D"}, Caso{"X", "C"}, Caso{"C", "C"}}) {
            q->field("CAMPO_LIVRE").setValue(c.antes);
            EXPECT_TRUE(Digita(hora, "10:00:00"));
            EXPECT_EQ(campo("CAMPO_LIVRE"), c.depois) << c.antes.toString().toStdString();
            ASSERT_NE(QApplication::focusWidget(), nullptr);
            EXPECT_EQ(QApplication::focusWidget()->parentWidget(), j.paginas.widget(QStringLiteral("AdrockRadioGroup2")));
        }
        // The Bradesco PAGFOR favoured name over "J".
        q->field("TIPO_PESSOA_FAVORECIDO").setValue("J");
        EXPECT_TRUE(Digita(j.paginas.get<QLineEdit>(QStringLiteral("DBEdit32")), "MARIA"));
        EXPECT_EQ(campo("TIPO_PESSOA_FAVORECIDO"), "F");
    });
}

// The utility and tax bill sub-pages' clear buttons: SICOOB's and Sofisa's barcode (one handler)
// each empty their own page's edit and the row's barcode; Santander's line blocks with the line.
TEST_F(JanelaModalidade, TheBillSubPagesClearButtonsEmptyTheirOwnEdits)
{
    banco().execute("INSERT INTO tulva_fin.banco (codigo_banco, nome, remessa_pagamento_eletronico, leiaute_pagfor) "
                    "VALUES (637, 'SOFISA', 'PAGFOR', 'CNAB 240') ON CONFLICT (codigo_banco) DO UPDATE SET "
                    "remessa_pagamento_eletronico = 'PAGFOR', leiaute_pagfor = 'CNAB 240'");
    struct Caso {
        int banco;
        const char *botao, *edit;
    };
    int id = 16840;
    for (const Caso& c : {Caso{756, "SpeedButton30", "EdtCodBarraSicoobCtaTriComCodigoBarra"},
                          Caso{637, "btnCodBarraSofisaCtaTriComCodigoBarra", "EdtCodBarraSofisaCtaTriComCodigoBarra"},
                          Caso{33, "SpeedButton24", "edtCodBarraSantanderCtaTriComCodigoBarra"}}) {
        SCOPED_TRACE(c.botao);
        linha(++id, 15001, QString("%1, '11', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL")
                               .arg(c.banco));
        abre(15001, id, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j) {
            q->field("CODIGO_BARRA_BOLETO").setValue("83640000001234567890123456789012345678901234");
            auto* edit = j.paginas.get<QLineEdit>(QString::fromLatin1(c.edit));
            ASSERT_NE(edit, nullptr);
            auto* botao = j.paginas.get<QAbstractButton>(QString::fromLatin1(c.botao));
            ASSERT_NE(botao, nullptr);
            Digita(j.DBEdit2, QString::number(c.banco)); // the window active, the page's own
            botao->click();
            EXPECT_TRUE(edit->text().isEmpty());
            EXPECT_TRUE(q->field("CODIGO_BARRA_BOLETO").isNull());
            EXPECT_EQ(QApplication::focusWidget(), edit);
        });
    }
    linha(++id, 15001, "33, '11', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL");
    abre(15001, id, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j) {
        q->field("LINHA_DIGITAVEL_BOLETO").setValue("836400000012345678901234567890123456789012345678");
        q->field("LINHA_DIGITAVEL_BLOCO1").setValue("836400000012");
        j.paginas.get<QAbstractButton>(QStringLiteral("SpeedButton28"))->click();
        for (const char* b : MembroContaTributoDoBanco(33)->blocos)
            EXPECT_TRUE(j.paginas.get<QLineEdit>(QString::fromLatin1(b))->text().isEmpty()) << b;
        EXPECT_TRUE(q->field("LINHA_DIGITAVEL_BOLETO").isNull());
    });
}

// The boleto-field grid: a browsed row takes nothing from the grid's scrolling, an edited one
// takes the value of the row left and of the row reached; the grid takes no new row.
TEST_F(JanelaModalidade, TheGridsScrollWritesOnlyAnEditedRowAndRefusesNewRows)
{
    linha(16851, 15001, "341, '31', NULL, 341, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1541, 0, NULL");
    abre(15001, 16851, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j) {
        j.MontaGridCamposBoleto();
        platform::MemDataset& g = *j.Q_Grid;
        ASSERT_GT(g.recordCount(), 2);
        const auto valorDe = [&](const QString& coluna, const QString& valor) {
            for (g.first(); !g.eof(); g.next())
                if (g.field("NOME_CAMPO").asString() == coluna) {
                    g.edit();
                    g.field("VALOR_CAMPO").setValue(valor);
                    return;
                }
        };
        // A browsed row: the grid's value typed and the grid scrolled, the row untouched.
        q->cancel();
        ASSERT_EQ(q->state(), platform::DatasetState::Browse);
        valorDe("MOEDA", "9");
        g.next();
        EXPECT_TRUE(q->field("MOEDA").isNull());
        EXPECT_EQ(q->state(), platform::DatasetState::Browse);
        const int n = g.recordCount();
        EXPECT_THROW(g.append(), platform::Abort);
        EXPECT_EQ(g.recordCount(), n);
        // Edited: the scroll writes the value into its column.
        q->edit();
        valorDe("MOEDA", "8");
        g.next();
        EXPECT_EQ(campo("MOEDA"), "8");
    });
}

// Payment codes on the Itaú and HSBC pages: chosen through the lookup, typed registered, typed
// unregistered (Itaú's message with its line break; HSBC silent; both clear the reference), 0.
TEST_F(JanelaModalidade, PaymentCodesFillTheirParameterOrClearIt)
{
    struct Caso {
        int banco;
        const char *modalidade, *edit, *botao;
        bool mensagem;
    };
    int id = 16860;
    for (const Caso& c : {Caso{341, "16", "dbtCodigoPagamentoItau", "psqCodigoPagamentoItau", true},
                          // HSBC shows its payment code for the federal taxes alone.
                          Caso{399, "34", "DBEdit11", "SpeedButton9", false}}) {
        SCOPED_TRACE(c.edit);
        linha(++id, 15001, QString("%1, '%2', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL")
                               .arg(c.banco)
                               .arg(c.modalidade));
        abre(15001, id, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j) {
            auto* edit = j.paginas.get<QLineEdit>(QString::fromLatin1(c.edit));
            ASSERT_NE(edit, nullptr);
            ASSERT_TRUE(edit->isVisible());
            ui.onModal(Escolhe("Código", "2208"));
            j.paginas.get<QAbstractButton>(QString::fromLatin1(c.botao))->click();
            EXPECT_EQ(campo("CODIGO_PARAMETRO_PAG_INSS"), "2208");
            EXPECT_EQ(campo("ID_PARAMETRO_PAGAMENTO_INSS"), "1502");
            EXPECT_EQ(campo("DESCRICAO_PARAMETRO_PAG_INSS"), "EMPRESAS EM GERAL - CEI");
            EXPECT_TRUE(Digita(edit, "2100"));
            EXPECT_EQ(campo("ID_PARAMETRO_PAGAMENTO_INSS"), "1501");
            EXPECT_EQ(campo("DESCRICAO_PARAMETRO_PAG_INSS"), "EMPRESAS EM GERAL - CNPJ");
            const qsizetype antes = ui.texts().size();
            EXPECT_TRUE(Digita(edit, "9999"));
            EXPECT_EQ(campo("CODIGO_PARAMETRO_PAG_INSS"), "9999") << "the typed code stays";
            EXPECT_TRUE(q->field("ID_PARAMETRO_PAGAMENTO_INSS").isNull());
            EXPECT_TRUE(q->field("DESCRICAO_PARAMETRO_PAG_INSS").isNull());
            if (c.mensagem) {
                ASSERT_EQ(ui.texts().size(), antes + 1);
                EXPECT_EQ(ui.texts().last(), "Atenção! \rCódigo de Pagamento não localizado!");
            } else {
                EXPECT_EQ(ui.texts().size(), antes);
            }
            Digita(edit, "2100");
            EXPECT_TRUE(Digita(edit, "0"));
            EXPECT_EQ(campo("ID_PARAMETRO_PAGAMENTO_INSS"), "1501") << "0 changes nothing";
            ui.onModal(Escolhe("Código", QVariant()));
            j.paginas.get<QAbstractButton>(QString::fromLatin1(c.botao))->click();
            EXPECT_EQ(campo("CODIGO_PARAMETRO_PAG_INSS"), "0") << "cancelled";
        });
    }
}

// Unibanco's GPS lookups over the fixed list: row 2208 gives its code to one and its identifier
// digit to the other; Citibank's branch label by the list.
TEST_F(JanelaModalidade, TheGpsListAndTheCitibankBranches)
{
    linha(16871, 15001, "409, '07', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL");
    abre(15001, 16871, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j) {
        int linhas = 0;
        QStringList tipos;
        const auto escolhe2208 = [&](QDialog& d) {
            auto& p = dynamic_cast<frame::TF_PesquisaGlobal&>(d);
            EXPECT_FALSE(p.WordSearch);
            linhas = 0;
            tipos.clear();
            for (p.Query->first(); !p.Query->eof(); p.Query->next()) {
                ++linhas;
                tipos << p.Query->field("Tipo documento").asString();
            }
            EXPECT_TRUE(p.Query->locate("Código", 2208));
            EXPECT_EQ(p.Query->field("Descrição").asString(), "Empresas em Geral CEI");
            return int(QDialog::Accepted);
        };
        ui.onModal(escolhe2208);
        j.paginas.get<QAbstractButton>(QStringLiteral("psqCodPagGPSUnb"))->click();
        EXPECT_EQ(campo("CODIGO_RECEITA_TRIBUTO"), "2208");
        EXPECT_EQ(linhas, 76);
        QStringList ordenados = tipos;
        std::sort(ordenados.begin(), ordenados.end());
        EXPECT_EQ(tipos, ordenados) << "by the identifier digit";
        ui.onModal(escolhe2208);
        j.paginas.get<QAbstractButton>(QStringLiteral("psqTipoDocUnb"))->click();
        EXPECT_EQ(campo("TIPO_DOCUMENTO"), "6");
        // Typed values are taken as typed.
        EXPECT_TRUE(Digita(j.paginas.get<QLineEdit>(QStringLiteral("dbeTipoDocUnb")), "5"));
        EXPECT_EQ(campo("TIPO_DOCUMENTO"), "5");
    });
    linha(16872, 15001, "745, '01', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL");
    abre(15001, 16872, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j) {
        auto* edit = j.paginas.get<QLineEdit>(QStringLiteral("dbeFilialCitiBank"));
        auto* rotulo = j.paginas.get<QLabel>(QStringLiteral("lblFilialCitiBank"));
        ASSERT_TRUE(edit && rotulo);
        for (const auto& [codigo, cidade] : {std::pair{"001", "SÃO PAULO"}, std::pair{"1", ""}, std::pair{"010", "CURITUBA"},
                                            std::pair{"999", ""}, std::pair{"", ""}}) {
            EXPECT_TRUE(Digita(edit, QString::fromLatin1(codigo)));
            EXPECT_EQ(rotulo->text(), QString::fromUtf8(cidade)) << codigo;
        }
        EXPECT_TRUE(Digita(edit, "999"));
        EXPECT_EQ(campo("CODIGO_FILIAL"), "999") << "an unlisted branch stays";
        ui.onModal(Escolhe("Código", "016"));
        j.paginas.get<QAbstractButton>(QStringLiteral("psqFilialCitiBank"))->click();
        EXPECT_EQ(campo("CODIGO_FILIAL"), "016");
    });
}

namespace {

// Chooses a list item by its text, as the mouse does.
void Escolhe(TF_Titulo_Pagar_Detalhe_Modalidade& j, Pagina p, const QString& texto)
{
    auto* lista = j.paginas.get<QComboBox>(NomeElemento(p, Elemento::ListaModalidade));
    ASSERT_NE(lista, nullptr);
    const int i = lista->findText(texto);
    ASSERT_GE(i, 0) << texto.toStdString();
    lista->setCurrentIndex(i);
    emit lista->activated(i);
}

bool AbaVisivel(TF_Titulo_Pagar_Detalhe_Modalidade& j, Pagina p, Elemento e)
{
    QWidget* sub = j.paginas.de(p, e);
    auto* abas = qobject_cast<QTabWidget*>(sub->parentWidget()->parentWidget());
    return abas->isTabVisible(abas->indexOf(sub));
}

} // namespace

// Santander: the account-credit item forces bank 33 with its box (none when the bank is 33), and on
// a new row the transfer item brings the supplier register's bank back with the DOC channel; the
// remark warning for a tax, none for the savings account, the choice kept in both.
TEST_F(JanelaModalidade, SantanderChoicesForceAndBringBackTheSuppliersBank)
{
    novos = {{"CODIGO_BANCO_MODALIDADE", 33}, {"CODIGO_BANCO_FORNECEDOR", 237}};
    abre(15001, 0, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j) {
        ASSERT_EQ(j.PaginaAtual(), Pagina::Santander);
        const qsizetype antes = ui.messages().size();
        Escolhe(j, Pagina::Santander, "Crédito em Conta Corrente");
        ASSERT_EQ(ui.messages().size(), antes + 1);
        EXPECT_EQ(ui.messages().back().text, kAvisoContaSantander);
        EXPECT_EQ(ui.messages().back().caption, kTituloContaSantander);
        EXPECT_EQ(campo("CODIGO_BANCO_FORNECEDOR"), "33");
        EXPECT_EQ(campo("MODALIDADE_PAGAMENTO"), "01");
        EXPECT_EQ(campo("CODIGO_COMPENSACAO"), "000");
        Escolhe(j, Pagina::Santander, "Crédito em Conta Corrente");
        EXPECT_EQ(ui.messages().size(), antes + 1) << "the bank is 33 now: no box";
        Escolhe(j, Pagina::Santander, "Transferências para outros bancos (DOC, TED CIP e TED STR)");
        EXPECT_EQ(campo("CODIGO_BANCO_FORNECEDOR"), "341") << "the supplier register's bank";
        EXPECT_EQ(campo("BANCO_CREDITO"), "ITAU");
        EXPECT_EQ(campo("CODIGO_COMPENSACAO"), "700");
        EXPECT_EQ(campo("MODALIDADE_PAGAMENTO"), "03");
        EXPECT_EQ(campo("FINALIDADE_DOC"), "20");
        EXPECT_EQ(campo("DESCRICAO_MODALIDADE"), "Transferências para outros bancos (DOC, TED CIP e TED STR)");
        EXPECT_EQ(ui.messages().size(), antes + 1);
    });
    banco().execute("UPDATE tulva_fin.titulo_pagar SET observacao_pagfor = 'PAGAR SO NA AGENCIA' WHERE sequencial_titulo_pagar = 15001");
    linha(16701, 15001, "33, '01', 'Crédito em Conta Corrente', 33, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL");
    abre(15001, 16701, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j) {
        const qsizetype antes = ui.messages().size();
        Escolhe(j, Pagina::Santander, "Crédito em Conta Poupança");
        EXPECT_EQ(ui.messages().size(), antes);
        Escolhe(j, Pagina::Santander, "Tributo - DARF Normal");
        ASSERT_EQ(ui.messages().size(), antes + 1);
        EXPECT_EQ(ui.messages().back().text, kAvisoObservacaoPagfor);
        EXPECT_EQ(ui.messages().back().icon, QMessageBox::Warning);
        EXPECT_EQ(campo("MODALIDADE_PAGAMENTO"), "16") << "the choice stands";
    });
}

// Real's GPS empties the favoured name and type, its TED keeps them; Citibank's cheque keeps the
// branch, its DOC clears it; Bradesco CNAB 240's IPVA writes "25" with its text, tab included.
TEST_F(JanelaModalidade, RealCitibankAndBradescoChoicesWriteTheirTables)
{
    linha(16711, 15001, "356, '01', 'Crédito em Conta Corrente', 356, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL");
    abre(15001, 16711, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j) {
        ASSERT_EQ(j.PaginaAtual(), Pagina::Real);
        q->field("RAZAO_SOCIAL_FAVORECIDO").setValue("FRIGOVALE INSUMOS LTDA");
        q->field("TIPO_PESSOA_FAVORECIDO").setValue("J");
        Escolhe(j, Pagina::Real, "TED - Outra Titularidade");
        EXPECT_EQ(campo("MODALIDADE_PAGAMENTO"), "41");
        EXPECT_EQ(campo("RAZAO_SOCIAL_FAVORECIDO"), "FRIGOVALE INSUMOS LTDA");
        Escolhe(j, Pagina::Real, "Tributo - GPS (Guia da Previdência Social)");
        EXPECT_EQ(campo("MODALIDADE_PAGAMENTO"), "17");
        EXPECT_EQ(campo("RAZAO_SOCIAL_FAVORECIDO"), "");
        EXPECT_EQ(campo("TIPO_PESSOA_FAVORECIDO"), "");
    });
    linha(16712, 15001, "745, '071', 'DOC COMPE', 341, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL");
    abre(15001, 16712, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j) {
        ASSERT_EQ(j.PaginaAtual(), Pagina::Citibank);
        q->field("CODIGO_FILIAL").setValue("012");
        Escolhe(j, Pagina::Citibank, "Cheque administrativo");
        EXPECT_EQ(campo("MODALIDADE_PAGAMENTO"), "073");
        EXPECT_EQ(campo("CODIGO_FILIAL"), "012");
        Escolhe(j, Pagina::Citibank, "DOC COMPE");
        EXPECT_TRUE(q->field("CODIGO_FILIAL").isNull());
    });
    banco().execute("UPDATE tulva_fin.banco SET leiaute_pagfor = :l WHERE codigo_banco = 237", {{"l", QString::fromLatin1(kLeiauteCnab240)}});
    linha(16713, 15001, "237, '01', 'Crédito em Conta Corrente\t', 237, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL");
    abre(15001, 16713, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j) {
        ASSERT_EQ(j.PaginaAtual(), Pagina::Bradesco240);
        Escolhe(j, Pagina::Bradesco240, "Tributo - IPVA\t");
        EXPECT_EQ(campo("MODALIDADE_PAGAMENTO"), "25");
        EXPECT_EQ(campo("DESCRICAO_MODALIDADE"), "Tributo - IPVA\t");
        EXPECT_TRUE(AbaVisivel(j, Pagina::Bradesco240, Elemento::SubIPVA));
    });
}

// Itaú's PIX transfer takes the supplier register's key and type into the empty fields, clears the
// bank and the account, makes the PIX sub-page current and hides the account tab; a DARF shows the
// tab again.
TEST_F(JanelaModalidade, ItausPixTransferTakesTheSuppliersKey)
{
    banco().execute("UPDATE tulva_mat.fornecedor SET chave_pix = 'PIX@FRIGOVALE.COM.BR', tipo_chave = '02' WHERE codigo_fornecedor = 1501");
    linha(16721, 15001, "341, '01', 'CRÉDITO EM CONTA CORRENTE NO ITAÚ', 341, '1501', '1', '15010', '2', 'ITAU', NULL, NULL, NULL, NULL, "
                        "NULL, 0, NULL");
    abre(15001, 16721, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j) {
        ASSERT_EQ(j.PaginaAtual(), Pagina::Itau);
        ASSERT_TRUE(AbaVisivel(j, Pagina::Itau, Elemento::SubCC));
        Escolhe(j, Pagina::Itau, "PIX TRANSFERÊNCIA");
        EXPECT_EQ(campo("MODALIDADE_PAGAMENTO"), "45");
        EXPECT_EQ(campo("CHAVE_PIX"), "PIX@FRIGOVALE.COM.BR");
        EXPECT_EQ(campo("TIPO_CHAVE"), "02");
        for (const char* c : {"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO", "CODIGO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR"})
            EXPECT_TRUE(q->field(c).isNull()) << c;
        EXPECT_FALSE(AbaVisivel(j, Pagina::Itau, Elemento::SubCC));
        QWidget* pix = j.paginas.de(Pagina::Itau, Elemento::SubPIX);
        EXPECT_EQ(qobject_cast<QTabWidget*>(pix->parentWidget()->parentWidget())->currentWidget(), pix);
        Escolhe(j, Pagina::Itau, "DARF NORMAL");
        EXPECT_EQ(campo("MODALIDADE_PAGAMENTO"), "16");
        EXPECT_TRUE(AbaVisivel(j, Pagina::Itau, Elemento::SubCC));
    });
}

// The layout groups caption their labels (Bradesco CNAB 240's also the Itaú page's) and a show puts
// them back on the barcode; the FGTS mark on a new Banco do Brasil row makes a CPF contributor, on an
// altered row it does not; the Itaú key type empties the key and sets its length.
TEST_F(JanelaModalidade, LayoutGroupsFgtsMarksAndTheItauKeyType)
{
    const auto clica = [&](Pagina p, int item) {
        auto* grupo = janela->paginas.get<platform::DBRadioGroup>(NomeElemento(p, Elemento::GrupoTipoLayout));
        grupo->findChildren<QAbstractButton*>().at(item)->click();
    };
    const auto rotulo = [&](Pagina p) { return janela->paginas.get<QLabel>(NomeElemento(p, Elemento::RotuloCodigoBarra))->text(); };
    linha(16731, 15001, "341, '30', 'PAGAMENTO DE TÍTULOS EM COBRANÇA NO ITAÚ', 341, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, "
                        "NULL, NULL, 0, NULL");
    abre(15001, 16731, [&](TF_Titulo_Pagar_Detalhe_Modalidade&) {
        EXPECT_EQ(rotulo(Pagina::Itau), "Código de Barra");
        clica(Pagina::Itau, 1);
        EXPECT_EQ(rotulo(Pagina::Itau), "Linha Digitável");
        clica(Pagina::Bradesco240, 0);
        EXPECT_EQ(rotulo(Pagina::Itau), "Código de Barra") << "the shared handling";
        EXPECT_EQ(rotulo(Pagina::Bradesco240), "Código de Barra");
        clica(Pagina::Bradesco240, 1);
        EXPECT_EQ(rotulo(Pagina::Bradesco240), "Linha Digitável");
        EXPECT_EQ(rotulo(Pagina::Real), "Código de Barra");
        // The key type.
        auto* tipo = janela->paginas.get<platform::DBRadioGroup>(NomeElemento(Pagina::Itau, Elemento::GrupoTipoChave));
        auto* memo = janela->paginas.get<platform::DBMemo>(NomeElemento(Pagina::Itau, Elemento::MemoChave));
        q->field("CHAVE_PIX").setValue("ANTIGA");
        tipo->findChildren<QAbstractButton*>().at(1)->click();
        EXPECT_EQ(campo("TIPO_CHAVE"), "02");
        EXPECT_EQ(campo("CHAVE_PIX"), "");
        EXPECT_EQ(memo->maxChars, 77);
        tipo->findChildren<QAbstractButton*>().at(3)->click();
        EXPECT_EQ(memo->maxChars, 36);
    });
    abre(15001, 16731, [&](TF_Titulo_Pagar_Detalhe_Modalidade&) {
        EXPECT_EQ(rotulo(Pagina::Itau), "Código de Barra") << "a show puts the groups back on the barcode";
        EXPECT_EQ(rotulo(Pagina::Bradesco240), "Código de Barra");
    });
    novos = {{"CODIGO_BANCO_MODALIDADE", 1}, {"MODALIDADE_PAGAMENTO", "30"}, {"PAGAMENTO_FGTS", 0}};
    abre(15001, 0, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j) {
        ASSERT_EQ(j.PaginaAtual(), Pagina::Brasil);
        q->field("TIPO_CONTRIBUINTE").setValue(QVariant());
        j.paginas.get<QAbstractButton>(NomeElemento(Pagina::Brasil, Elemento::MarcaFgts))->click();
        EXPECT_EQ(campo("PAGAMENTO_FGTS"), "1");
        EXPECT_EQ(campo("TIPO_CONTRIBUINTE"), "2");
    });
    // SICOOB's mark on its utility and tax bill sub-page, on a new row.
    novos = {{"CODIGO_BANCO_MODALIDADE", 756}, {"MODALIDADE_PAGAMENTO", "11"}, {"PAGAMENTO_FGTS", 0}};
    abre(15001, 0, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j) {
        ASSERT_EQ(j.PaginaAtual(), Pagina::Sicoob);
        q->field("TIPO_CONTRIBUINTE").setValue(QVariant());
        auto* marca = j.paginas.get<QAbstractButton>("CkBPgtoFGTSSicoob");
        ASSERT_NE(marca, nullptr);
        marca->click();
        EXPECT_EQ(campo("PAGAMENTO_FGTS"), "1");
        EXPECT_EQ(campo("TIPO_CONTRIBUINTE"), "2");
    });
    linha(16732, 15001, "1, '30', 'Liquidação de Títulos do próprio Banco', 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL");
    abre(15001, 16732, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j) {
        j.paginas.get<QAbstractButton>(NomeElemento(Pagina::Brasil, Elemento::MarcaFgts))->click();
        EXPECT_EQ(campo("PAGAMENTO_FGTS"), "1");
        EXPECT_TRUE(q->field("TIPO_CONTRIBUINTE").isNull());
    });
}

namespace {

// The page's inner tabs that are visible.
QStringList AbasVisiveis(TF_Titulo_Pagar_Detalhe_Modalidade& j, Pagina p)
{
    QStringList r;
    auto* abas = j.paginas.get<QTabWidget>(NomeElemento(p, Elemento::SubPaginas));
    for (int i = 0; i < abas->count(); ++i)
        if (abas->isTabVisible(i)) r << abas->widget(i)->objectName();
    return r;
}

} // namespace

// Bradesco PAGFOR: "TED CIP" on a new row writes "C", on an altered row keeps CAMPO_LIVRE, the value
// read-only in both; DDA's boleto panel by the supplier bank (237 hides it, 341 shows it, none hides
// it); a row stored with "07" reopens on "TED CIP"; every choice shows one inner page. The five inner
// pages pictured.
TEST_F(JanelaModalidade, PagforChoicesAndShowArrangeThePage)
{
    banco().execute("UPDATE tulva_fin.banco SET leiaute_pagfor = 'PAGFOR' WHERE codigo_banco = 237");
    const auto valorSomenteLeitura = [&] { return janela->paginas.get<QLineEdit>(kValorPagfor)->isReadOnly(); };
    const auto aba = [&](Elemento e) { return NomeElemento(Pagina::BradescoPagfor, e); };
    novos = {{"CODIGO_BANCO_MODALIDADE", 237}, {"CODIGO_BANCO_FORNECEDOR", 341}};
    abre(15001, 0, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j) {
        ASSERT_EQ(j.PaginaAtual(), Pagina::BradescoPagfor);
        Escolhe(j, Pagina::BradescoPagfor, "TED CIP");
        EXPECT_EQ(campo("MODALIDADE_PAGAMENTO"), "07");
        EXPECT_EQ(campo("CAMPO_LIVRE"), "C");
        EXPECT_TRUE(valorSomenteLeitura());
        EXPECT_EQ(AbasVisiveis(j, Pagina::BradescoPagfor), QStringList{aba(Elemento::PagforDOC)});
        // Each item's inner page, alone, pictured.
        struct Foto {
            const char* item;
            Elemento aba;
            const char* arquivo;
        };
        for (const Foto& f : {Foto{"Crédito Conta Corrente", Elemento::PagforCC, "modalidade_pagfor_conta.png"},
                              Foto{"DOC - Documento Ordem de Crédito", Elemento::PagforDOC, "modalidade_pagfor_doc_ted.png"},
                              Foto{"Título de Terceiro (Boleto Bancário)", Elemento::PagforTIT, "modalidade_pagfor_boleto.png"},
                              Foto{"Cheque OP - Ordem Pagamento", Elemento::PagforCheque, "modalidade_pagfor_cheque.png"},
                              Foto{"Rastreamento de Titulo (DDA)", Elemento::PagforDDA, "modalidade_pagfor_dda.png"}}) {
            Escolhe(j, Pagina::BradescoPagfor, QString::fromUtf8(f.item));
            EXPECT_EQ(AbasVisiveis(j, Pagina::BradescoPagfor), QStringList{aba(f.aba)}) << f.item;
            test::SalvaRetrato(j, QString::fromLatin1(f.arquivo));
        }
        // DDA's boleto panel by the supplier bank.
        QWidget* painel = j.paginas.de(Pagina::BradescoPagfor, Elemento::PainelBoletoDda);
        for (const auto& [bancoFornecedor, mostra] : std::vector<std::pair<QVariant, bool>>{{237, false}, {341, true}, {QVariant(), false}}) {
            q->field("CODIGO_BANCO_FORNECEDOR").setValue(bancoFornecedor);
            Escolhe(j, Pagina::BradescoPagfor, "Rastreamento de Titulo (DDA)");
            EXPECT_EQ(!painel->isHidden(), mostra) << bancoFornecedor.toString().toStdString();
            EXPECT_EQ(j.paginas.get<QTabWidget>(aba(Elemento::SubPaginas))->tabText(4), "Rastreamento de Titulos (DDA)");
        }
    });
    linha(16741, 15001, "237, '01', 'Crédito Conta Corrente', 341, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, 'D'");
    abre(15001, 16741, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j) {
        EXPECT_FALSE(valorSomenteLeitura());
        Escolhe(j, Pagina::BradescoPagfor, "TED CIP");
        EXPECT_EQ(campo("CAMPO_LIVRE"), "D") << "an altered row keeps its type";
        EXPECT_TRUE(valorSomenteLeitura());
        // "D (Mesma Titularidade)": the row's first "Finalidade" hidden.
        EXPECT_TRUE(j.paginas.widget(NomePagfor("FINALIDADE_DOC", "DOC", "rg"))->isHidden());
        // Leaving the first "Finalidade" with TIPO_CONTA "2" makes it "01"; "12" stays.
        for (const auto& [antes, depois] : std::vector<std::pair<const char*, const char*>>{{"2", "01"}, {"12", "12"}}) {
            q->field("TIPO_CONTA").setValue(antes);
            auto* finalidade = j.paginas.get<platform::DBRadioGroup>(kFinalidadeDocTed);
            ASSERT_NE(finalidade, nullptr);
            ASSERT_TRUE(finalidade->onExit);
            finalidade->onExit(*finalidade);
            EXPECT_EQ(campo("TIPO_CONTA"), depois) << antes;
        }
        ASSERT_NE(j.paginas.widget(kTipoContaDocTed), nullptr);
        ASSERT_NE(j.paginas.widget(kTipoContaHsbc), nullptr);
        q->post();
    });
    linha(16742, 15001, "237, '07', 'TED CIP', 341, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, 'C'");
    abre(15001, 16742, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j) {
        EXPECT_EQ(AbasVisiveis(j, Pagina::BradescoPagfor), QStringList{aba(Elemento::PagforDOC)});
        auto* abas = j.paginas.get<QTabWidget>(aba(Elemento::SubPaginas));
        EXPECT_EQ(abas->currentWidget(), j.paginas.de(Pagina::BradescoPagfor, Elemento::PagforDOC));
        EXPECT_EQ(abas->tabText(abas->currentIndex()), "TED CIP");
        EXPECT_TRUE(valorSomenteLeitura());
        EXPECT_FALSE(j.paginas.widget(kHoraDocTed)->isHidden()) << "the balance-query time";
        EXPECT_FALSE(j.paginas.widget(NomePagfor("FINALIDADE_DOC", "DOC", "rg"))->isHidden());
    });
}

// HSBC: "outros Bancos" with supplier bank 399 empties it, with 341 keeps it; the federal taxes
// lock the service group and show the payment code; the bank default brings 399 and its name. The
// two inner pages pictured.
TEST_F(JanelaModalidade, HsbcChoicesArrangeThePage)
{
    linha(16751, 15001, "399, '01', 'Crédito Conta Corrente', 399, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL");
    abre(15001, 16751, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j) {
        ASSERT_EQ(j.PaginaAtual(), Pagina::Hsbc);
        const QString cc = NomeElemento(Pagina::Hsbc, Elemento::SubCC), tit = NomeElemento(Pagina::Hsbc, Elemento::SubTIT);
        EXPECT_EQ(AbasVisiveis(j, Pagina::Hsbc), QStringList{cc});
        test::SalvaRetrato(j, "modalidade_hsbc_conta.png");
        Escolhe(j, Pagina::Hsbc, "Liquidação de Títulos em Carteira em outros Bancos");
        EXPECT_EQ(campo("MODALIDADE_PAGAMENTO"), "31");
        EXPECT_TRUE(q->field("CODIGO_BANCO_FORNECEDOR").isNull());
        EXPECT_EQ(campo("TIPO_CONTA"), "1");
        EXPECT_EQ(campo("FINALIDADE_DOC"), "1");
        EXPECT_EQ(AbasVisiveis(j, Pagina::Hsbc), QStringList{tit});
        test::SalvaRetrato(j, "modalidade_hsbc_boleto.png");
        q->field("CODIGO_BANCO_FORNECEDOR").setValue(341);
        Escolhe(j, Pagina::Hsbc, "Liquidação de Títulos em Carteira em outros Bancos");
        EXPECT_EQ(campo("CODIGO_BANCO_FORNECEDOR"), "341");
        // The federal taxes: FINALIDADE_DOC 95, the service group locked, the payment code shown.
        q->field("CODIGO_BANCO_FORNECEDOR").setValue(QVariant());
        q->field("CODIGO_PARAMETRO_PAG_INSS").setValue(2100);
        Escolhe(j, Pagina::Hsbc, "Arrecadação de Tributos Federais");
        EXPECT_EQ(campo("FINALIDADE_DOC"), "95");
        EXPECT_EQ(campo("CODIGO_PARAMETRO_PAG_INSS"), "2100");
        EXPECT_EQ(campo("CODIGO_BANCO_FORNECEDOR"), "399");
        EXPECT_EQ(campo("BANCO_CREDITO"), sql("SELECT nome FROM tulva_fin.banco WHERE codigo_banco = 399"));
        EXPECT_FALSE(j.paginas.widget(NomeElemento(Pagina::Hsbc, Elemento::GrupoTipoServicoCC))->isEnabled());
        QWidget* pagina = j.paginas.de(Pagina::Hsbc, Elemento::PaginaBanco);
        EXPECT_TRUE(j.paginas.widget("DBEdit11")->isVisibleTo(pagina));
        auto* abas = j.paginas.get<QTabWidget>(NomeElemento(Pagina::Hsbc, Elemento::SubPaginas));
        EXPECT_EQ(abas->tabText(abas->currentIndex()), "Arrecadação de Tributos Federeais");
        // Any other account choice clears the payment code and hides it.
        Escolhe(j, Pagina::Hsbc, "Crédito Administrativo");
        EXPECT_TRUE(q->field("CODIGO_PARAMETRO_PAG_INSS").isNull());
        EXPECT_FALSE(j.paginas.widget("DBEdit11")->isVisibleTo(pagina));
        EXPECT_TRUE(j.paginas.widget(NomeElemento(Pagina::Hsbc, Elemento::GrupoTipoServicoCC))->isEnabled());
        EXPECT_TRUE(j.paginas.get<QLineEdit>(NomeElemento(Pagina::Hsbc, Elemento::EditConta))->isReadOnly());
        EXPECT_FALSE(j.paginas.get<QLineEdit>(NomeElemento(Pagina::Hsbc, Elemento::EditAgencia))->isReadOnly());
        // The blank item writes its text and no code.
        Escolhe(j, Pagina::Hsbc, " ");
        EXPECT_EQ(campo("MODALIDADE_PAGAMENTO"), "02");
        EXPECT_EQ(campo("DESCRICAO_MODALIDADE"), " ");
    });
}

// Banrisul's clearing channel: "PIX" with a modality other than PIX is told and refused, the key
// and its type cleared; "TED" disables the PIX controls.
TEST_F(JanelaModalidade, BanrisulClearingChannelRefusesPixForAnotherModality)
{
    banco().execute("INSERT INTO tulva_fin.banco (codigo_banco, nome) VALUES (41, 'BANRISUL') ON CONFLICT (codigo_banco) DO NOTHING");
    linha(16761, 15001, "41, '01', 'Crédito em Conta', 41, NULL, NULL, NULL, NULL, NULL, '01', '+5551999999999', NULL, '700', NULL, 0, NULL");
    abre(15001, 16761, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j) {
        ASSERT_EQ(j.PaginaAtual(), Pagina::Banrisul);
        auto* canal = j.paginas.get<platform::DBRadioGroup>(NomeElemento(Pagina::Banrisul, Elemento::GrupoCompensacao));
        ASSERT_NE(canal, nullptr);
        const qsizetype antes = ui.messages().size();
        canal->findChildren<QAbstractButton*>().at(2)->click();
        ASSERT_EQ(ui.messages().size(), antes + 1);
        EXPECT_EQ(ui.messages().back().text, kSomentePixBanrisul);
        EXPECT_EQ(ui.messages().back().caption, QString::fromUtf8(kTituloOpcaoIndisponivel));
        EXPECT_TRUE(q->field("CHAVE_PIX").isNull());
        EXPECT_TRUE(q->field("TIPO_CHAVE").isNull());
        EXPECT_TRUE(j.paginas.de(Pagina::Banrisul, Elemento::GrupoTipoChave)->isEnabled());
        canal->findChildren<QAbstractButton*>().at(1)->click();
        EXPECT_EQ(campo("CODIGO_COMPENSACAO"), "018");
        EXPECT_FALSE(j.paginas.de(Pagina::Banrisul, Elemento::GrupoTipoChave)->isEnabled());
        EXPECT_EQ(ui.messages().size(), antes + 1);
    });
}

// A view-based page's list: the chosen row's code and its displayed description go into the row.
TEST_F(JanelaModalidade, AViewBasedListWritesTheCodeAndItsDescription)
{
    banco().execute("INSERT INTO tulva_fin.banco (codigo_banco, nome) VALUES (756, 'SICOOB') ON CONFLICT (codigo_banco) DO NOTHING");
    linha(16771, 15001, "756, '01', 'Crédito em Conta', 756, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL");
    abre(15001, 16771, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j) {
        ASSERT_EQ(j.PaginaAtual(), Pagina::Sicoob);
        auto* lista = j.paginas.get<QComboBox>(NomeElemento(Pagina::Sicoob, Elemento::ListaModalidade));
        ASSERT_NE(lista, nullptr);
        // The view's rows as the bank's lookup lists them.
        lista->addItem("Liquidação de Títulos de Outros Bancos", "31");
        Escolhe(j, Pagina::Sicoob, "Liquidação de Títulos de Outros Bancos");
        EXPECT_EQ(campo("MODALIDADE_PAGAMENTO"), "31");
        EXPECT_EQ(campo("DESCRICAO_MODALIDADE"), "Liquidação de Títulos de Outros Bancos");
    });
}

// The view-based banks' pages on a new row of their main kinds: the sub-page shown alone, the row
// adjusted by its bank's table (clearing codes, Safra's occurrence and type, Banrisul's PIX transfer
// taking the supplier's key with the account edits read-only for an e-mail key), then saved and
// read back.
TEST_F(JanelaModalidade, ViewBasedPagesArrangeAndAdjustANewRow)
{
    // Paying banks with their remittance routine and layout (leaving the paying bank's edit on the
    // save checks them).
    banco().execute("INSERT INTO tulva_fin.banco (codigo_banco, nome) VALUES (41, 'BANRISUL'), (422, 'SAFRA'), (637, 'SOFISA'), "
                    "(756, 'SICOOB') ON CONFLICT (codigo_banco) DO NOTHING");
    banco().execute("UPDATE tulva_fin.banco SET remessa_pagamento_eletronico = coalesce(remessa_pagamento_eletronico, 'REMESSA'), "
                    "leiaute_pagfor = coalesce(leiaute_pagfor, 'CNAB 240') WHERE codigo_banco IN (41, 422, 637, 756)");
    const QString fornecedor = sql("SELECT codigo_fornecedor FROM tulva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 15001");
    banco().execute("UPDATE tulva_mat.fornecedor SET tipo_chave = '02', chave_pix = 'FORNECEDOR@SUL.COM.BR' "
                    "WHERE codigo_fornecedor = :f", {{"f", fornecedor}});
    struct Caso {
        int banco;
        const char* mod;
        Elemento sub;
        const char* compensacao; // stored CODIGO_COMPENSACAO ("": Null)
        const char* retrato;
    };
    const Caso casos[] = {
        {637, "41", Elemento::SubCC, "018", "modalidade_sofisa_transferencia.png"},
        {637, "30", Elemento::SubTIT, "", "modalidade_sofisa_boleto.png"},
        {637, "45", Elemento::SubPIX, "700", "modalidade_sofisa_pix.png"},
        {756, "01", Elemento::SubCC, "", "modalidade_sicoob_transferencia.png"},
        {756, "30", Elemento::SubTIT, "", "modalidade_sicoob_boleto.png"},
        {422, "TED", Elemento::SubCC, "02", "modalidade_safra_transferencia.png"},
        {422, "COB", Elemento::SubTIT, "", "modalidade_safra_boleto.png"},
        {41, "01", Elemento::SubCC, "", "modalidade_banrisul_transferencia.png"},
        {41, "30", Elemento::SubTIT, "", "modalidade_banrisul_boleto.png"},
        {41, "45", Elemento::SubCC, "009", "modalidade_banrisul_pix.png"},
    };
    int id = 16900;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.retrato);
        novos = {{"ID_TITULO_PAGAR_MODALIDADE", ++id}, {"CODIGO_BANCO_MODALIDADE", c.banco}, {"MODALIDADE_PAGAMENTO", c.mod},
                 {"CODIGO_COMPENSACAO", "700"}};
        abre(15001, 0, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j) {
            const Pagina p = PaginaDoBanco(c.banco, {});
            ASSERT_EQ(j.PaginaAtual(), p);
            QWidget* sub = j.paginas.de(p, c.sub);
            auto* abas = j.paginas.get<QTabWidget>(NomeElemento(p, Elemento::SubPaginas));
            ASSERT_NE(abas, nullptr);
            EXPECT_EQ(abas->currentWidget(), sub);
            for (int i = 0; i < abas->count(); ++i) EXPECT_EQ(abas->isTabVisible(i), abas->widget(i) == sub) << i;
            const QString mod = QString::fromLatin1(c.mod);
            if (p == Pagina::Safra) {
                EXPECT_EQ(campo("TIPO_DOCUMENTO"), "OUT");
                EXPECT_EQ(campo("INDICATIVO_FORMA_PAGAMENTO"), "01");
                EXPECT_EQ(abas->tabText(abas->indexOf(sub)), mod == "TED" ? "DOC / TED / Crédito em Conta" : "Liquidação de cobrança");
            }
            if (mod == "30") {
                EXPECT_EQ(campo("FINALIDADE_DOC"), "3");
            }
            if (mod == "01" && p != Pagina::Safra) {
                EXPECT_EQ(campo("FINALIDADE_DOC"), "20");
                EXPECT_EQ(campo("INDICATIVO_FORMA_PAGAMENTO"), "01");
            }
            if (p == Pagina::Banrisul && mod == "45") {
                EXPECT_EQ(campo("CHAVE_PIX"), "FORNECEDOR@SUL.COM.BR");
                EXPECT_EQ(campo("TIPO_CHAVE"), "02");
                EXPECT_TRUE(j.paginas.de(p, Elemento::GrupoTipoChave)->isEnabled());
                EXPECT_TRUE(j.paginas.get<QLineEdit>(NomeElemento(p, Elemento::EditConta))->isReadOnly());
                EXPECT_FALSE(j.paginas.de(p, Elemento::BotaoBancoFornecedor)->isEnabled());
            }
            EXPECT_EQ(campo("TIPO_PESSOA_FAVORECIDO"), "F");
            // The page's lookup lists hold the paying bank's view rows only, the row's code shown.
            auto* lista = j.paginas.get<QComboBox>(NomeElemento(p, Elemento::ListaModalidade));
            EXPECT_EQ(lista->currentData().toString(), mod);
            EXPECT_EQ(lista->count(), sql("SELECT count(*) FROM tulva_fin.v_descricao_modalidade_pagto WHERE codigo_banco = :b",
                                          {{"b", c.banco}}).toInt());
            test::SalvaRetrato(j, QString::fromLatin1(c.retrato));
            j.B_Grava->click();
        });
        const QString guardado =
            sql("SELECT coalesce(codigo_compensacao, '') FROM tulva_fin.titulo_pagar_modalidade WHERE id_titulo_pagar_modalidade = :id",
                {{"id", id}});
        EXPECT_EQ(guardado, QString::fromLatin1(c.compensacao)) << ui.texts().join("|").toStdString();
    }
    EXPECT_EQ(sql("SELECT chave_pix FROM tulva_fin.titulo_pagar_modalidade WHERE id_titulo_pagar_modalidade = :id", {{"id", id}}),
              "FORNECEDOR@SUL.COM.BR");
}

// The PIX key members on Sofisa's and Banrisul's pages: keys typed into the real memos by type
// (the telephone's "+55", a letter refused, Backspace), the exit's checks with their messages and
// the key stored in upper case; Banrisul's type deciding whether its account edits are editable.
TEST_F(JanelaModalidade, PixKeyMembersFilterCheckAndUpperCaseTheKey)
{
    banco().execute("INSERT INTO tulva_fin.banco (codigo_banco, nome) VALUES (41, 'BANRISUL'), (637, 'SOFISA') "
                    "ON CONFLICT (codigo_banco) DO NOTHING");
    banco().execute("UPDATE tulva_fin.banco SET remessa_pagamento_eletronico = coalesce(remessa_pagamento_eletronico, 'REMESSA'), "
                    "leiaute_pagfor = coalesce(leiaute_pagfor, 'CNAB 240') WHERE codigo_banco IN (41, 637)");
    linha(16951, 15001, "637, '45', 'Transferências via PIX', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL");
    linha(16952, 15001, "41, '45', 'Transferências via PIX', 341, '1501', '1', '15010', '2', NULL, NULL, NULL, NULL, '009', NULL, 0, NULL");
    for (const auto& [id, p] : {std::pair{16951, Pagina::Sofisa}, std::pair{16952, Pagina::Banrisul}}) {
        SCOPED_TRACE(id);
        abre(15001, id, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j) {
            ASSERT_EQ(j.PaginaAtual(), p);
            auto* tipo = j.paginas.get<platform::DBRadioGroup>(NomeElemento(p, Elemento::GrupoTipoChave));
            auto* memo = j.paginas.get<platform::DBMemo>(NomeElemento(p, Elemento::MemoChave));
            ASSERT_TRUE(tipo && memo);
            ASSERT_TRUE(tipo->isEnabled());
            // The window active, so the focus moves as the user moves it.
            j.activateWindow();
            if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == &j; }, 1000)) {
                QT_WARNING_PUSH
                QT_WARNING_DISABLE_DEPRECATED
                QApplication::setActiveWindow(&j);
                QT_WARNING_POP
            }
            const auto escolhe = [&](int item) { tipo->findChildren<QAbstractButton*>().at(item)->click(); };
            const auto digita = [&](const QString& texto) {
                memo->setFocus();
                memo->selectAll();
                QTest::keyClick(memo, Qt::Key_Backspace);
                QTest::keyClicks(memo, texto);
            };
            const auto sai = [&] {
                const qsizetype antes = ui.texts().size();
                j.DBEdit2->setFocus();
                return ui.texts().size() == antes ? QString() : ui.texts().last();
            };
            // Telephone: the first digit gets "+55", a letter is dropped, Backspace works.
            escolhe(0);
            EXPECT_EQ(campo("TIPO_CHAVE"), "01");
            digita("51x9");
            EXPECT_EQ(memo->toPlainText(), "+55519");
            QTest::keyClick(memo, Qt::Key_Backspace);
            EXPECT_EQ(memo->toPlainText(), "+5551");
            EXPECT_EQ(sai(), QString());
            // E-mail: refused without "@", the focus kept; with it, stored in upper case.
            escolhe(1);
            digita("financeiro.sul.com.br");
            EXPECT_EQ(sai(), "O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar.");
            EXPECT_EQ(QApplication::focusWidget(), memo);
            digita("financeiro@sul.com.br");
            EXPECT_EQ(sai(), QString());
            EXPECT_EQ(campo("CHAVE_PIX"), "FINANCEIRO@SUL.COM.BR");
            if (p == Pagina::Banrisul) {
                EXPECT_TRUE(j.paginas.get<QLineEdit>(NomeElemento(p, Elemento::EditConta))->isReadOnly());
            }
            // CPF/CNPJ: 12 digits refused, 11 taken.
            escolhe(2);
            digita("123456789012");
            EXPECT_EQ(sai(), "Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar.");
            digita("12345678901");
            EXPECT_EQ(sai(), QString());
            // A random key: 36 characters at most, in upper case.
            escolhe(3);
            digita("123e4567-e89b-12d3-a456-426614174000ff");
            EXPECT_EQ(sai(), QString());
            EXPECT_EQ(campo("CHAVE_PIX"), "123E4567-E89B-12D3-A456-426614174000");
            if (p == Pagina::Banrisul) {
                escolhe(4);
                EXPECT_FALSE(j.paginas.get<QLineEdit>(NomeElemento(p, Elemento::EditConta))->isReadOnly());
                EXPECT_TRUE(j.paginas.de(p, Elemento::BotaoBancoFornecedor)->isEnabled());
            }
        });
    }
}

// "&Atualizar Fornecedor": the account written with its leading zeros and the audit row with the
// old and new data; a 341 PIX row writing key type and key only, silently; No, a missing right, an
// unknown supplier and an empty account (Safra's PIX row) writing nothing and warning.
TEST_F(JanelaModalidade, SupplierUpdateWritesTheRegisterWithItsRightAndAudit)
{
    banco().execute("UPDATE tulva.config_tulva SET ativa_log_auditoria = 0");
    const QString fornecedor = sql("SELECT codigo_fornecedor FROM tulva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 15001");
    const auto registro = [&] {
        return sql("SELECT concat_ws('|', coalesce(codigo_banco::text, ''), coalesce(codigo_agencia, ''), coalesce(digito_agencia, ''), "
                   "coalesce(conta_corrente, ''), coalesce(digito_conta_corrente, ''), coalesce(tipo_chave, ''), "
                   "coalesce(chave_pix, '')) FROM tulva_mat.fornecedor WHERE codigo_fornecedor = :f",
                   {{"f", fornecedor}});
    };
    const QString inicial = registro();
    linha(16961, 15001, "1, '01', NULL, 237, '0234', '5', '0067890', 'X', NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL");
    linha(16962, 15001, "341, '45', NULL, NULL, NULL, NULL, NULL, NULL, NULL, '03', '12345678901', NULL, NULL, NULL, 0, NULL");
    linha(16963, 15001, "422, '45', NULL, NULL, NULL, NULL, NULL, NULL, NULL, '03', '12345678901', NULL, NULL, NULL, 0, NULL");
    QString bancoDaLinha;
    const auto clica = [&](int id) {
        abre(15001, id, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j) {
            bancoDaLinha = campo("CODIGO_BANCO_FORNECEDOR");
            j.B_AtualizaCadForn->click();
        });
    };
    // No: nothing.
    ui.answer(QMessageBox::No);
    clica(16961);
    EXPECT_EQ(ui.messages().back().text, kPerguntaAtualizaFornecedor);
    EXPECT_EQ(ui.messages().back().icon, QMessageBox::Information);
    EXPECT_EQ(registro(), inicial);
    // Without the right to update: nothing written, nothing reported.
    banco().execute("CALL tulva_pkg_tulva.set_direitos(0, 1, 0)");
    ui.answer(QMessageBox::Yes);
    clica(16961);
    EXPECT_NE(ui.texts().last(), kDadosAtualizados);
    EXPECT_EQ(registro(), inicial);
    banco().execute("CALL tulva_pkg_tulva.set_direitos(0, 0, 0)");
    // The account, its leading zeros kept, reported; the audit row with the old and the new data.
    const QString marca = "FORNECEDOR=" + fornecedor + " ";
    ui.answer(QMessageBox::Yes);
    clica(16961);
    EXPECT_EQ(ui.texts().last(), kDadosAtualizados);
    const QStringList antes = inicial.split('|');
    EXPECT_EQ(registro(), bancoDaLinha + "|0234|5|0067890|X|" + antes.value(5) + "|" + antes.value(6));
    const QString conta = registro();
    auto outra = test::TestDatabase::instance().connect();
    frame::PreparaSessao(*outra, 1);
    const QString auditoria =
        outra->scalar("SELECT observacao FROM tulva.log_tulva WHERE form = 'F_Titulo_Pagar_Detalhe_Modalidade' "
                      "AND action = 'ATUALIZA FORNECEDOR' AND observacao LIKE :m ORDER BY data DESC LIMIT 1",
                      {{"m", marca + "%"}})
            .toString();
    EXPECT_TRUE(auditoria.contains("ANTES: codigo_banco=" + antes.value(0))) << auditoria.toStdString();
    EXPECT_TRUE(auditoria.contains("conta=0067890")) << auditoria.toStdString();
    outra->execute("DELETE FROM tulva.log_tulva WHERE observacao LIKE :m", {{"m", marca + "%"}});
    // A 341 PIX row: key type and key only, no message.
    const qsizetype mensagens = ui.messages().size();
    ui.answer(QMessageBox::Yes);
    clica(16962);
    EXPECT_EQ(ui.messages().size(), mensagens + 1) << "the question only";
    EXPECT_EQ(registro(), conta.section('|', 0, 4) + "|03|12345678901");
    // Safra's PIX row goes the account way and, with no account, warns.
    ui.answer(QMessageBox::Yes);
    clica(16963);
    EXPECT_EQ(ui.texts().last(), kFalhaAtualizaFornecedor);
    // An unknown supplier: the warning, not the report.
    banco().execute("UPDATE tulva_fin.titulo_pagar SET codigo_fornecedor = 999999 WHERE sequencial_titulo_pagar = 15001");
    ui.answer(QMessageBox::Yes);
    clica(16961);
    EXPECT_EQ(ui.texts().last(), kFalhaAtualizaFornecedor);
}

// Reader packets written into a pseudo-terminal pair arrive, trimmed, in the code edit of the row's
// bank and modality, the focus not moved into it; a row without a paying bank is told.
TEST_F(JanelaModalidade, ReaderPacketsReachTheRowsCodeEdit)
{
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(grantpt(master), 0);
    ASSERT_EQ(unlockpt(master), 0);
    const QString estacao = frame::NomeEstacao().toUpper();
    banco().execute("DELETE FROM tulva_pcp.parametro_balanca WHERE estacao = :e", {{"e", estacao}});
    banco().execute("INSERT INTO tulva_pcp.parametro_balanca (codigo_empresa, estacao, tipo_leitor, porta_leitor, "
                    "bits_segundos_leitor, bits_dados_leitor, bits_parada_leitor, paridade_leitor, controle_fluxo_leitor) "
                    "VALUES (1, :e, 'S', :p, 9600, 8, 1, 'Nenhum', 'Nenhum')",
                    {{"e", estacao}, {"p", QString::fromLatin1(ptsname(master))}});
    banco().execute("INSERT INTO tulva_fin.banco (codigo_banco, nome) VALUES (41, 'BANRISUL') ON CONFLICT (codigo_banco) DO NOTHING");
    linha(16971, 15001, "41, '30', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL");
    linha(16972, 15001, "41, '11', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL");
    linha(16973, 15001, "0, '30', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL");
    const QByteArray codigo("04190000000000000000000000000000000000000000");
    for (const auto& [id, nome] : {std::pair{16971, "edtBanrisulCodBarraTT"}, std::pair{16972, "EdtCodBarraBanrisulCtaTriComCodigoBarra"}}) {
        SCOPED_TRACE(nome);
        abre(15001, id, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j) {
            ASSERT_TRUE(j.ComPortLeitor->aberto());
            auto* edit = j.paginas.get<QLineEdit>(QString::fromLatin1(nome));
            ASSERT_NE(edit, nullptr);
            const QByteArray linhaLida = "  " + codigo + " \r\n";
            EXPECT_EQ(::write(master, linhaLida.constData(), size_t(linhaLida.size())), linhaLida.size());
            EXPECT_TRUE(QTest::qWaitFor([&] { return edit->text() == QString::fromLatin1(codigo); }, 10000)) << edit->text().toStdString();
            EXPECT_NE(QApplication::focusWidget(), edit) << "the packet does not move the focus";
        });
    }
    abre(15001, 16973, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j) {
        ASSERT_TRUE(j.ComPortLeitor->aberto());
        const qsizetype antes = ui.texts().size();
        const QByteArray linhaLida = codigo + "\r\n";
        EXPECT_EQ(::write(master, linhaLida.constData(), size_t(linhaLida.size())), linhaLida.size());
        EXPECT_TRUE(QTest::qWaitFor([&] { return ui.texts().size() > antes; }, 10000));
        EXPECT_EQ(ui.texts().last(), kAvisoLeitorSemBanco);
    });
    ::close(master);
}

// Bradesco PAGFOR's DOC/TED page: "D (Mesma Titularidade)" shows only the payable's own "Finalidade"
// (the title's FINALIDADE_DOC), "C" only the row's; leaving the type with an empty FINALIDADE_DOC
// writes "1" and moves to the group shown. The DDA page's account type left gives an empty document
// type "01" and keeps another, the focus moving to the document type. The cheque page's agency, digit
// and time edit the row.
TEST_F(JanelaModalidade, PagforTitlesPurposeDdaDocumentTypeAndChequeControls)
{
    banco().execute("UPDATE tulva_fin.banco SET leiaute_pagfor = 'PAGFOR' WHERE codigo_banco = 237");
    banco().execute("UPDATE tulva_fin.titulo_pagar SET finalidade_doc = '12' WHERE sequencial_titulo_pagar = 15001");
    linha(16991, 15001, "237, '03', 'DOC - Documento Ordem de Crédito', 341, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, 'D'");
    abre(15001, 16991, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j) {
        ASSERT_EQ(j.PaginaAtual(), Pagina::BradescoPagfor);
        auto* daLinha = j.paginas.get<platform::DBRadioGroup>(kFinalidadeDocTed);
        auto* doTitulo = j.paginas.get<platform::DBRadioGroup>(kFinalidadeTituloDocTed);
        auto* tipo = j.paginas.get<platform::DBRadioGroup>(kTipoDocTed);
        ASSERT_TRUE(daLinha && doTitulo && tipo);
        EXPECT_TRUE(daLinha->isHidden());
        EXPECT_FALSE(doTitulo->isHidden());
        EXPECT_TRUE(doTitulo->isEnabled());
        EXPECT_EQ(doTitulo->itemIndex(), 1) << "the title's \"12\"";
        EXPECT_EQ(doTitulo->items(), (QStringList{"Crédito em Conta Corrente", "DOC para Depósito Judicial"}));
        test::SalvaRetrato(j, "modalidade_pagfor_doc_ted_mesma_titularidade.png");
        // Leaving the type with the row's FINALIDADE_DOC empty: "1", the focus on the title's group.
        q->field("FINALIDADE_DOC").setValue(QVariant());
        // The window made active as a typed key does.
        EXPECT_TRUE(Digita(j.paginas.get<QLineEdit>(NomePagfor("CODIGO_AGENCIA_FORNECEDOR", "DOC")), "0001"));
        tipo->setFocus();
        tipo->runExit();
        EXPECT_EQ(campo("FINALIDADE_DOC"), "1");
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->parentWidget(), doTitulo);
        // "C (Outra Titularidade)" clicked: the row's group shown, the title's hidden; the exit
        // then leaves a filled FINALIDADE_DOC alone.
        tipo->setItemIndex(0);
        EXPECT_EQ(campo("CAMPO_LIVRE"), "C");
        EXPECT_FALSE(daLinha->isHidden());
        EXPECT_TRUE(doTitulo->isHidden());
        q->field("FINALIDADE_DOC").setValue("7");
        tipo->runExit();
        EXPECT_EQ(campo("FINALIDADE_DOC"), "7");
        // The DDA page's account type left.
        Escolhe(j, Pagina::BradescoPagfor, "Rastreamento de Titulo (DDA)");
        auto* conta = j.paginas.get<platform::DBRadioGroup>(kTipoContaDda);
        auto* documento = j.paginas.get<platform::DBRadioGroup>(kTipoDocumentoDda);
        ASSERT_TRUE(conta && documento);
        EXPECT_EQ(documento->items().size(), 5);
        for (const auto& [antes, depois] : std::vector<std::pair<QVariant, const char*>>{{QVariant(), "01"}, {"04", "04"}}) {
            q->field("TIPO_DOCUMENTO").setValue(antes);
            conta->setFocus();
            conta->runExit();
            EXPECT_EQ(campo("TIPO_DOCUMENTO"), depois) << antes.toString().toStdString();
            ASSERT_NE(QApplication::focusWidget(), nullptr);
            EXPECT_EQ(QApplication::focusWidget()->parentWidget(), documento);
        }
        EXPECT_EQ(documento->itemIndex(), 3) << "the group shows the row's \"04\"";
        // The cheque page's agency, its digit and the balance-query time.
        Escolhe(j, Pagina::BradescoPagfor, "Cheque OP - Ordem Pagamento");
        for (const auto& [coluna, texto] : {std::pair{"CODIGO_AGENCIA_FORNECEDOR", "0123"}, std::pair{"DIGITO_AGENCIA_FORNECEDOR", "4"},
                                            std::pair{"HORA_CONSULTA_SALDO", "10:30"}}) {
            auto* e = j.paginas.get<QLineEdit>(NomePagfor(coluna, "CHQ"));
            ASSERT_NE(e, nullptr) << coluna;
            EXPECT_FALSE(e->isHidden()) << coluna;
            EXPECT_TRUE(Digita(e, QString::fromLatin1(texto))) << coluna;
            EXPECT_TRUE(campo(coluna).startsWith(QString::fromLatin1(texto))) << coluna << " " << campo(coluna).toStdString();
        }
    });
}

namespace {

// The page's list of a column whose component name begins with the prefix.
QComboBox* ListaDe(TF_Titulo_Pagar_Detalhe_Modalidade& j, Pagina p, const QString& prefixo)
{
    for (QComboBox* l : j.paginas.de(p, Elemento::PaginaBanco)->findChildren<QComboBox*>())
        if (l->objectName().startsWith(prefixo)) return l;
    return nullptr;
}

} // namespace

// Banrisul's account-credit page: its PIX panel with the key type and the account type open only
// for "45", closed again when the clearing channel leaves PIX; the purpose lists of a new row show
// the adjustment's defaults ("5" as the view's "00005", "01"), and a choice in them is stored.
TEST_F(JanelaModalidade, BanrisulPixPanelAndTheListsFollowTheAdjustment)
{
    banco().execute("INSERT INTO tulva_fin.banco (codigo_banco, nome) VALUES (41, 'BANRISUL') ON CONFLICT (codigo_banco) DO NOTHING");
    novos = {{"CODIGO_BANCO_MODALIDADE", 41}, {"MODALIDADE_PAGAMENTO", "01"}};
    abre(15001, 0, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j) {
        ASSERT_EQ(j.PaginaAtual(), Pagina::Banrisul);
        QWidget* painel = j.paginas.de(Pagina::Banrisul, Elemento::PainelPix);
        auto* conta = j.paginas.get<platform::DBRadioGroup>(NomeElemento(Pagina::Banrisul, Elemento::GrupoTipoContaPix));
        ASSERT_TRUE(painel && conta);
        EXPECT_TRUE(painel->isAncestorOf(conta));
        EXPECT_TRUE(painel->isAncestorOf(j.paginas.de(Pagina::Banrisul, Elemento::GrupoTipoChave)));
        EXPECT_TRUE(painel->isAncestorOf(j.paginas.de(Pagina::Banrisul, Elemento::MemoChave)));
        EXPECT_EQ(conta->dataField(), "TIPO_CONTA");
        EXPECT_EQ(conta->items(), (QStringList{"Conta Corrente", "Conta Pagamento", "Conta Poupança"}));
        EXPECT_FALSE(painel->isEnabled()) << "closed for an account credit";
        // The adjustment's defaults shown by the lists.
        auto* ted = ListaDe(j, Pagina::Banrisul, "cbFINALIDADE_TED");
        auto* complemento = ListaDe(j, Pagina::Banrisul, "cbCOMP_TIPO_SERVICO");
        ASSERT_TRUE(ted && complemento);
        EXPECT_EQ(campo("FINALIDADE_TED"), "5");
        EXPECT_EQ(ted->currentData().toString(), "00005");
        EXPECT_EQ(ted->currentText(), "Pagamento de Fornecedores");
        EXPECT_EQ(campo("COMP_TIPO_SERVICO"), "01");
        EXPECT_EQ(complemento->currentText(), "Crédito em Conta");
        // A choice is stored.
        const int outros = ted->findData("99999");
        ASSERT_GE(outros, 0);
        ted->setCurrentIndex(outros);
        emit ted->activated(outros);
        EXPECT_EQ(campo("FINALIDADE_TED"), "99999");
        // "45": the panel open; the TED channel closes it again.
        auto* lista = j.paginas.get<QComboBox>(NomeElemento(Pagina::Banrisul, Elemento::ListaModalidade));
        const int pix = lista->findData("45");
        ASSERT_GE(pix, 0);
        lista->setCurrentIndex(pix);
        emit lista->activated(pix);
        EXPECT_TRUE(painel->isEnabled());
        EXPECT_TRUE(conta->isEnabled());
        EXPECT_EQ(campo("CODIGO_COMPENSACAO"), "009");
        auto* canal = j.paginas.get<platform::DBRadioGroup>(NomeElemento(Pagina::Banrisul, Elemento::GrupoCompensacao));
        canal->setEnabled(true);
        canal->findChildren<QAbstractButton*>().at(1)->click();
        EXPECT_FALSE(painel->isEnabled());
    });
}

// The reader: every "11" row's target is the bill sub-page's data-aware barcode edit of
// CODIGO_BARRA_BOLETO, and a packet through a pseudo-terminal pair lands there as typed text,
// stored when the edit gives it to the row; the lights follow the port, each with its own label.
TEST_F(JanelaModalidade, ReaderPacketsOfBillsAndTheLights)
{
    for (int b : {33, 41, 637, 756}) {
        const QString nome = EditDoLeitor(b, {}, QStringLiteral("11"));
        auto* edit = janela->paginas.get<platform::DBEdit>(nome);
        ASSERT_NE(edit, nullptr) << b;
        EXPECT_EQ(edit->dataField(), "CODIGO_BARRA_BOLETO") << b;
    }
    auto* bradesco = janela->paginas.get<platform::DBEdit>(EditDoLeitor(237, QStringLiteral("CNAB 240"), QStringLiteral("11")));
    ASSERT_NE(bradesco, nullptr);
    EXPECT_EQ(bradesco->dataField(), "CODIGO_BARRA_BOLETO");

    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(grantpt(master), 0);
    ASSERT_EQ(unlockpt(master), 0);
    const QString estacao = frame::NomeEstacao().toUpper();
    banco().execute("DELETE FROM tulva_pcp.parametro_balanca WHERE estacao = :e", {{"e", estacao}});
    banco().execute("INSERT INTO tulva_pcp.parametro_balanca (codigo_empresa, estacao, tipo_leitor, porta_leitor, "
                    "bits_segundos_leitor, bits_dados_leitor, bits_parada_leitor, paridade_leitor, controle_fluxo_leitor) "
                    "VALUES (1, :e, 'S', :p, 9600, 8, 1, 'Nenhum', 'Nenhum')",
                    {{"e", estacao}, {"p", QString::fromLatin1(ptsname(master))}});
    banco().execute("INSERT INTO tulva_fin.banco (codigo_banco, nome) VALUES (756, 'SICOOB') ON CONFLICT (codigo_banco) DO NOTHING");
    linha(16981, 15001, "756, '11', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL");
    // Before the port opens the labels keep their first texts.
    for (const LuzLeitor& l : kLuzesLeitor) {
        auto* rotulo = janela->paginas.get<QLabel>(QString::fromLatin1(l.rotulo));
        ASSERT_NE(rotulo, nullptr) << l.rotulo;
        EXPECT_EQ(rotulo->text(), QString::fromUtf8(l.textoInicial));
    }
    const QByteArray codigo("85660000001234500481000000000000000000000000");
    abre(15001, 16981, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j) {
        ASSERT_TRUE(j.ComPortLeitor->aberto());
        for (const LuzLeitor& l : kLuzesLeitor) {
            EXPECT_EQ(j.paginas.get<QLabel>(QString::fromLatin1(l.rotulo))->text(), "Leitor CodBar ativado") << l.rotulo;
            EXPECT_EQ(j.paginas.widget(QString::fromLatin1(l.luz))->toolTip(), "Leitor CodBar ativado") << l.luz;
        }
        auto* edit = j.paginas.get<platform::DBEdit>(QStringLiteral("EdtCodBarraSicoobCtaTriComCodigoBarra"));
        ASSERT_NE(edit, nullptr);
        const QByteArray linhaLida = " " + codigo + "\r\n";
        EXPECT_EQ(::write(master, linhaLida.constData(), size_t(linhaLida.size())), linhaLida.size());
        EXPECT_TRUE(QTest::qWaitFor([&] { return edit->text() == QString::fromLatin1(codigo); }, 10000)) << edit->text().toStdString();
        EXPECT_TRUE(edit->modified()) << "the packet counts as typed";
        EXPECT_TRUE(q->field("CODIGO_BARRA_BOLETO").isNull()) << "nothing stored before the edit gives it";
        edit->updateRecord();
        EXPECT_EQ(campo("CODIGO_BARRA_BOLETO"), QString::fromLatin1(codigo));
        j.ComPortLeitor->fecha();
        for (const LuzLeitor& l : kLuzesLeitor)
            EXPECT_EQ(j.paginas.get<QLabel>(QString::fromLatin1(l.rotulo))->text(), "Leitor CodBar desativado") << l.rotulo;
    });
    ::close(master);
}
