#pragma once

// The fixture of the certificate and transit-guide tests over note 10815: the library's
// certificate layouts as the export table, every test in a transaction rolled back after it over
// the manual notes' certificate seeds and the program's own, the manual-note list opened on
// February's issued notes with note 10815 current, the dialogs answered by test::ScriptedUi and
// the printers by test::AnsweringPrintServices, the print jobs in a private folder. Each program
// keeps its own layouts' configuration, print and geometry.

#include "tulvafat/Rotinas.h"

#include "manual_notes/TF_Nota_Avulsa.h"
#include "manual_notes/TF_Rel_Nota_Avulsa_Certificado_Inspecao.h"

#include "frame/FrameTestSupport.h"
#include "platform/PrintingTestSupport.h"
#include "platform/Query.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimeEdit>

#include <gtest/gtest.h>

#include <memory>

namespace tulva::test {

class CertificadoFixture : public ::testing::Test {
protected:
    using Form = manual_notes::TF_Rel_Nota_Avulsa_Certificado_Inspecao;

    // `semente`: the program's own seed, loaded over the manual notes' certificate seeds.
    explicit CertificadoFixture(const char* semente) : semente_(semente) {}

    void SetUp() override
    {
        platform::setExportTable(layouts::certificates::LeiautesCertificado());
        banco().execute(QStringLiteral("BEGIN"));
        Semeia(banco(), {"empresa", "empresa_permitida", "notas_manuais", "notas_manuais_certificados", semente_});
    }
    void TearDown() override
    {
        lista_.reset();
        banco().execute(QStringLiteral("ROLLBACK"));
        platform::setExportTable({});
    }
    platform::Connection& banco() { return biblioteca.banco(); }

    // Note 10815 with one item of each of n products: item k is `primeiroItem` + k, of product
    // `primeiroProduto` + k described `descricao` and k, weighing k * 10.5, counting k, worth k * 100.
    void itens(int n, int primeiroItem, int primeiroProduto, const QString& descricao)
    {
        banco().execute(QStringLiteral("DELETE FROM tulva_mat.item_nota_servico WHERE sequencial_nota_saida = 10815"));
        banco().execute(QStringLiteral(
                            "INSERT INTO tulva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto,"
                            " descricao, codigo_unidade_medida, quantidade, peso, valor_total)"
                            " SELECT :item + g, 10815, (:produto + g)::text, :descricao::text || g, 'KG', g, g * 10.5, g * 100"
                            "   FROM generate_series(1, :n) g"),
                        {{QStringLiteral("n"), n},
                         {QStringLiteral("item"), primeiroItem},
                         {QStringLiteral("produto"), primeiroProduto},
                         {QStringLiteral("descricao"), descricao}});
    }

    // The boxes every case fills: transport, plate, seal, seal time, the memo and the printed day.
    static void preencheCaixas(Form& f, const QString& memo)
    {
        f.edMeioTransporte->setText(QStringLiteral("CAMINHAO BAU"));
        f.edPlaca->setText(QStringLiteral("ABC1D23"));
        f.edNumeroLacre->setText(QStringLiteral("778899"));
        f.AdrockDateTimeEdit3->setTime(QTime(14, 30));
        f.Memo1->setPlainText(memo);
        f.Hoje = QDate(2026, 2, 12);
    }

    // The manual-note list on February's issued notes, note 10815 current.
    void abreLista()
    {
        if (!lista_) {
            lista_ = std::make_unique<manual_notes::TF_Nota_Avulsa>();
            lista_->show();
        }
        for (int i = 0; i < 6; ++i) lista_->Caixas[i]->setChecked(i == 3);
        lista_->ADTDataInicial->setDate(QDate(2026, 2, 1));
        lista_->ADTDataFinal->setDate(QDate(2026, 2, 28));
        lista_->B_LocalizaClick();
        EXPECT_TRUE(lista_->Q_Nota_Saida->locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), 10815));
    }

    BibliotecaConectada biblioteca;
    ScriptedUi ui;
    AnsweringPrintServices impressoras;
    QTemporaryDir pasta;
    std::unique_ptr<manual_notes::TF_Nota_Avulsa> lista_;

private:
    const char* semente_;
};

} // namespace tulva::test
