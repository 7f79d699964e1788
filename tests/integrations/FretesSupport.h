#pragma once

// What the freight windows' tests share: the library connected on company 1 with the `fretes`
// rows (seeded once per program), each test inside a transaction rolled back after it, the
// scripted user, and the register shown from December 2026 to today with every situation.
#include "integrations/freight/TF_Fretes_CTRC.h"
#include "integrations/freight/TF_Fretes_CTRC_Detalhe.h"

#include "frame/FrameTestSupport.h"
#include "frame/Rotinas.h"
#include "platform/DBGrid.h"
#include "platform/Field.h"
#include "platform/Query.h"
#include "support/Retrato.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"

#include <QCheckBox>
#include <QDateEdit>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace tulva::test {

class Fretes : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        auto banco = SessaoPreparada(1);
        SemeiaSeFaltar(*banco, {"empresa", "empresa_permitida", "fretes"},
                       QStringLiteral("SELECT count(*) FROM tulva_pec.frete_ctrc WHERE id_frete_ctrc = 16101"));
    }
    void SetUp() override { banco().execute(QStringLiteral("BEGIN")); }
    void TearDown() override
    {
        registro_.reset();
        banco().execute(QStringLiteral("ROLLBACK"));
    }
    platform::Connection& banco() { return biblioteca.banco(); }

    // The register shown on company 1's bills from December 2026 on, every situation checked.
    integrations::freight::TF_Fretes_CTRC& registro()
    {
        if (!registro_) {
            registro_ = std::make_unique<integrations::freight::TF_Fretes_CTRC>();
            registro_->show();
            registro_->edDataInicial->setDate(QDate(2026, 12, 1));
            registro_->edDataFinal->setDate(std::max(QDate(2026, 12, 31), QDate::currentDate()));
            for (QCheckBox* c : {registro_->cbPendentes, registro_->cbImpressos, registro_->cbCancelados}) c->setChecked(true);
            registro_->FiltrarTipo();
        }
        return *registro_;
    }
    platform::Query& lista() { return *registro().Q_Fretes; }
    // The numbers of the bills listed, in order.
    QList<int> numeros()
    {
        QList<int> n;
        platform::Query& q = lista();
        for (int i = 0; i < q.recordCount(); ++i) n << q.valueAt(i, q.field(QStringLiteral("NUMERO_CTRC"))).toInt();
        return n;
    }
    // The bills chosen in the register's grid, by key.
    void escolhe(std::initializer_list<int> ids)
    {
        registro().Grid->clearSelection();
        for (int id : ids) {
            ASSERT_TRUE(lista().locate(QStringLiteral("ID_FRETE_CTRC"), id)) << id;
            registro().Grid->selectCurrentRow();
        }
    }
    QVariant coluna(int id, const char* campo)
    {
        return banco().scalar(QStringLiteral("SELECT %1 FROM tulva_pec.frete_ctrc WHERE id_frete_ctrc = :id").arg(QString::fromLatin1(campo)),
                              {{QStringLiteral("id"), id}});
    }
    int conta(const QString& sql) { return banco().scalar(sql).toInt(); }
    std::string ultima() const { return ui.texts().isEmpty() ? std::string() : ui.texts().last().toStdString(); }

    BibliotecaConectada biblioteca;
    ScriptedUi ui;
    std::unique_ptr<integrations::freight::TF_Fretes_CTRC> registro_;
};

} // namespace tulva::test
