#pragma once

// The fixture the title detail's window tests share: the seeded titles, a titles list made for
// each test inside a transaction rolled back after it, the list opened on one title and its
// "&Altera" run with a step in the shown detail.
#include "frame/FrameTestSupport.h"
#include "platform/Connection.h"
#include "platform/Query.h"
#include "receivables/ConsultaTitulosReceber.h"
#include "receivables/TF_Titulo_Receber_Novo.h"
#include "receivables/TF_Titulo_Receber_Novo_Detalhe.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include <QDialog>
#include <QPushButton>
#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace tulva::test {

class ListaDetalheTeste : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static bool semeado = false;
        if (semeado) return; // every suite of the program shares the rows
        semeado = true;
        auto banco = SessaoPreparada(1);
        Semeia(*banco, {"empresa", "empresa_permitida", "titulos_receber"});
    }

    void SetUp() override
    {
        banco().execute("BEGIN");
        // The seed's customers and agent stand for active entities, as the save checks ask.
        banco().execute("INSERT INTO tulva_ven.entidade (id_entidade, nome, ativa) VALUES (31, 'ATIVA', 1) ON CONFLICT DO NOTHING");
        banco().execute("UPDATE tulva_fin.cliente SET id_entidade = 31 WHERE codigo_cliente IN (31, 32)");
        banco().execute("UPDATE tulva_fin.representante SET id_entidade = 31 WHERE codigo_representante = 31");
        Prepara();
        janela = std::make_unique<receivables::TF_Titulo_Receber_Novo>();
    }
    void TearDown() override
    {
        janela.reset();
        banco().execute("ROLLBACK");
    }
    // A suite's own rows, written before the list is made.
    virtual void Prepara() {}

    platform::Connection& banco() { return biblioteca.banco(); }
    platform::Query& lista() { return *janela->Q_Titulo_Receber; }
    receivables::TF_Titulo_Receber_Novo_Detalhe& detalhe() { return *janela->Detalhe; }

    // The list held on one title, as the windows that use it as a data holder open it.
    void abreNo(int chave)
    {
        lista().close();
        receivables::DefineParametrosTitulos(lista(), 0, chave, true, true, true);
        lista().open();
        // A title related to two notes is on two rows: the first is the one shown.
        ASSERT_GE(lista().recordCount(), 1) << chave;
    }
    // "&Altera" on the title; `passo` works in the shown window.
    void altera(int chave, std::function<void()> passo)
    {
        abreNo(chave);
        ui.onModal([&](QDialog&) {
            passo();
            return QDialog::Rejected;
        });
        const int antes = ui.modalRuns();
        janela->B_Altera->click();
        EXPECT_GE(ui.modalRuns(), antes + 1); // the window's, and the lookups it opened
    }
    // Statements ended by ";", one at a time (a prepared statement holds one).
    void executa(const char* sql)
    {
        for (const QString& comando : QString::fromUtf8(sql).split(u';', Qt::SkipEmptyParts))
            if (!comando.trimmed().isEmpty()) banco().execute(comando);
    }

    BibliotecaConectada biblioteca;
    ScriptedUi ui;
    std::unique_ptr<receivables::TF_Titulo_Receber_Novo> janela;
};

} // namespace tulva::test
