#pragma once

#include "entry_notes/list/TF_Nota_Entrada_Novo.h"
#include "frame/FrameTestSupport.h"
#include "platform/DBGrid.h"
#include "platform/DataSource.h"
#include "platform/Database.h"
#include "platform/Query.h"
#include "support/Retrato.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLayout>
#include <QSet>
#include <QTabWidget>

#include <memory>

namespace tulva::test {

// The console's tests: the library's Data_Base lent a session of the test login, the seed
// notas_entrada loaded once for the program, and the session on company 81 before each test.
class ConsoleEntrada : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        biblioteca = new BibliotecaConectada;
        SemeiaSeFaltar(biblioteca->banco(), "notas_entrada",
                       QStringLiteral("SELECT count(*) FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = 8001"));
    }
    static void TearDownTestSuite()
    {
        delete biblioteca;
        biblioteca = nullptr;
    }
    void SetUp() override
    {
        banco().execute(QStringLiteral("CALL tulva_pkg_tulva.set_empresa(81)"));
        banco().execute(QStringLiteral("UPDATE tulva.config_tulva SET ativa_nota_entrada_unificada = NULL"));
    }
    platform::Connection& banco() { return biblioteca->banco(); }

    // A console shown as the export shows it (modeless), on the session's company.
    std::unique_ptr<entry_notes::list::TF_Nota_Entrada_Novo> Abre()
    {
        auto console = std::make_unique<entry_notes::list::TF_Nota_Entrada_Novo>();
        console->show();
        return console;
    }

    // The keys (SEQUENCIAL_NOTA_ENTRADA, ID_MDECONSULTARETORNO, ID_ITEM_MULTICTE) a list holds.
    static QSet<int> Chaves(platform::Dataset& lista, const char* campo)
    {
        QSet<int> chaves;
        if (!lista.active()) return chaves;
        const platform::Field& f = lista.field(QString::fromLatin1(campo));
        for (int i = 0; i < lista.recordCount(); ++i) chaves.insert(lista.valueAt(i, f).toInt());
        return chaves;
    }
    static QSet<int> Notas(entry_notes::list::TF_Nota_Entrada_Novo& c) { return Chaves(c.Q_Nota_Entrada(), "SEQUENCIAL_NOTA_ENTRADA"); }

    // A row's value by its key, without moving the list.
    static QVariant Valor(platform::Dataset& lista, const char* chave, int valorChave, const char* campo)
    {
        const platform::Field& k = lista.field(QString::fromLatin1(chave));
        const platform::Field& f = lista.field(QString::fromLatin1(campo));
        for (int i = 0; i < lista.recordCount(); ++i)
            if (lista.valueAt(i, k).toInt() == valorChave) return lista.valueAt(i, f);
        ADD_FAILURE() << "no row " << valorChave << " in " << lista.objectName().toStdString();
        return {};
    }
    static int Linha(platform::Dataset& lista, const char* chave, int valorChave)
    {
        const platform::Field& k = lista.field(QString::fromLatin1(chave));
        for (int i = 0; i < lista.recordCount(); ++i)
            if (lista.valueAt(i, k).toInt() == valorChave) return i;
        return -1;
    }

    // The period of the destined documents' and Multi CT-e tabs put on the seed's emission days.
    static void PeriodoDosDocumentos(entry_notes::list::TF_Nota_Entrada_Novo& c)
    {
        c.cxDataInicial->setDate(QDate(2026, 12, 1));
        c.cxDataFinal->setDate(QDate(2026, 12, 31));
        c.cxDataInicialMultiCTE->setDate(QDate(2026, 12, 1));
        c.cxDataFinalMultiCTE->setDate(QDate(2026, 12, 31));
    }

    // The window as wide as every column of its grid needs, for its picture: no column cut at
    // the grid's edge.
    static void LarguraDaGrade(QWidget& janela, platform::DBGrid& grade, int altura)
    {
        const int largura = janela.width() + grade.horizontalHeader()->length() - grade.viewport()->width() + 2;
        janela.resize(largura, altura);
        if (QLayout* l = janela.layout()) l->activate();
    }

    static BibliotecaConectada* biblioteca;
};

inline BibliotecaConectada* ConsoleEntrada::biblioteca = nullptr;

} // namespace tulva::test
