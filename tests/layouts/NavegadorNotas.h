#pragma once

// The invoiced-notes browser on the seed notas_layout, for the tests of the one-job layouts:
// "&Nota Fiscal" dispatches to the layout the test names through the library's list (Rotinas.h)
// as the browser does; every test runs in a transaction rolled back after it, the print jobs go
// to a private folder, the dialogs are answered by test::AnsweringPrintServices and the printed
// time is fixed.

#include "tulvafat/Rotinas.h"

#include "frame/FrameTestSupport.h"
#include "invoicing/TF_Nota_Faturada.h"
#include "layouts/base/HoraImpressa.h"
#include "platform/DBGrid.h"
#include "platform/Exports.h"
#include "platform/PrintingTestSupport.h"
#include "platform/Query.h"
#include "platform/printing/MatrixPrinter.h"
#include "platform/printing/RawPrint.h"
#include "support/ConfiguracaoDaVez.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"
#include "support/TextoMatricial.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace tulva::test {

// A text at a place of the form, as its position table gives it.
struct Posicao {
    int linha, coluna;
    const char* texto;
};

// The seed, once in the program's database.
inline void SemeiaNotasLayout()
{
    auto banco = SessaoPreparada(1);
    SemeiaSeFaltar(*banco, {"empresa", "notas_layout"}, QStringLiteral("SELECT count(*) FROM tulva_mat.nota_saida WHERE sequencial_nota_saida = 6501"));
}

// The slaughterhouses' identifications the tests deploy for Quendal's forms.
inline const char* const kAbatedouroA1 = "GADO ABATIDO NO FRIGORIFICO BOI DOURADO LTDA";
inline const char* const kAbatedouroA2 = "DOURADOS - MS - CNPJ 11.222.333/0001-44";
inline const char* const kAbatedouroB1 = "GADO ABATIDO NO FRIGORIFICO VALE DO IVINHEMA S/A";
inline const char* const kAbatedouroB2 = "NAVIRAI - MS - CNPJ 22.333.444/0001-55";

class NavegadorNotas : public ::testing::Test {
protected:
    // The layout "&Nota Fiscal" calls (imprime_nota_saida).
    explicit NavegadorNotas(const char* leiaute) : leiaute_(QString::fromUtf8(leiaute)) {}

    static void SetUpTestSuite() { SemeiaNotasLayout(); }
    void SetUp() override
    {
        platform::setExportTable(layouts::outgoing_notes::LeiautesNotaSaida());
        banco().execute(QStringLiteral("BEGIN"));
        banco().execute(QStringLiteral("UPDATE tulva.config_tulva SET imprime_nota_saida = :n"), {{QStringLiteral("n"), leiaute_}});
    }
    void TearDown() override
    {
        banco().execute(QStringLiteral("ROLLBACK"));
        platform::setExportTable({});
        platform::setRawPrintProgram(QStringLiteral("lp"));
    }
    platform::Connection& banco() { return biblioteca.banco(); }
    // Another layout for "&Nota Fiscal" from here on.
    void usaLeiaute(const char* leiaute)
    {
        banco().execute(QStringLiteral("UPDATE tulva.config_tulva SET imprime_nota_saida = :n"), {{QStringLiteral("n"), QString::fromUtf8(leiaute)}});
    }

    // The browser on a romaneio (651 unless told) with these notes chosen, standing on the last.
    std::unique_ptr<invoicing::TF_Nota_Faturada> navegador(std::initializer_list<int> notas, double romaneio = 651)
    {
        auto b = std::make_unique<invoicing::TF_Nota_Faturada>();
        b->AbreNotas(romaneio);
        for (int n : notas) {
            EXPECT_TRUE(b->Q_Nota_Fiscal->locate("SEQUENCIAL_NOTA_SAIDA", n)) << n;
            b->DBGrid1->selectCurrentRow();
        }
        return b;
    }
    // The browser's "&Nota Fiscal" over the chosen notes.
    std::unique_ptr<invoicing::TF_Nota_Faturada> imprime(std::initializer_list<int> notas, double romaneio = 651)
    {
        auto b = navegador(notas, romaneio);
        b->b_imprime_notaClick();
        return b;
    }
    // The jobs that reached the print folder, in their order, as the printer reads them.
    QStringList trabalhos() const
    {
        QStringList t;
        const QDir d(impressos);
        for (const QString& f : d.entryList(QDir::Files, QDir::Name)) t << QString::fromLatin1(readFile(d.filePath(f)));
        return t;
    }
    QVariant nota(int n, const char* coluna)
    {
        return banco().scalar(QStringLiteral("SELECT %1 FROM tulva_mat.nota_saida WHERE sequencial_nota_saida = :n").arg(coluna),
                              {{"n", n}});
    }
    QString titulos(int nota)
    {
        return banco().scalar("SELECT string_agg(t.numero_titulo, ' ' ORDER BY t.sequencial_titulo_receber)"
                              "  FROM tulva_fin.relacionamento_titulo_receber r"
                              "  JOIN tulva_fin.titulo_receber t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber"
                              " WHERE r.sequencial_nota_saida = :n",
                              {{"n", nota}})
            .toString();
    }
    int sequencia(int empresa = 1)
    {
        return banco().scalar("SELECT sequencia_nota FROM tulva_mat.nota_saida_sequencia WHERE codigo_empresa = :e", {{"e", empresa}}).toInt();
    }
    // The golden picture of the last job of a printer, as the file holds it.
    static QString golden(const platform::MatrixPrinter& impressora, const QString& nome)
    {
        EXPECT_TRUE(impressora.lastDocument().has_value());
        if (!impressora.lastDocument()) return {};
        expectGolden(nome, impressora.lastDocument()->picture());
        return QString::fromUtf8(readFile(QStringLiteral(TULVA_GOLDEN_DIR "/") + nome));
    }
    // The texts at the form's positions on a page of a picture.
    static void LeNaFigura(const QString& figura, int pagina, const std::vector<Posicao>& posicoes)
    {
        for (const Posicao& p : posicoes) {
            const QString esperado = QString::fromUtf8(p.texto);
            EXPECT_EQ(NaFigura(figura, pagina, p.linha, p.coluna, int(esperado.size())), esperado)
                << "page " << pagina << " " << p.linha << "," << p.coluna;
        }
    }
    // The texts placed at the form's positions on a page of a job ("" for nothing placed there).
    static void LeNaPagina(const platform::MatrixPage& pagina, const std::vector<Posicao>& posicoes)
    {
        for (const Posicao& p : posicoes)
            EXPECT_EQ(TextoEm(pagina, p.linha, p.coluna), QString::fromUtf8(p.texto)) << p.linha << "," << p.coluna;
    }

    QTemporaryDir pasta;
    const QString impressos = pasta.filePath(QStringLiteral("impressos"));
    ConfiguracaoDaVez configuracao{{{QStringLiteral("impressao/pasta_arquivos"), impressos},
                                    {QStringLiteral("nota_saida_quendal/abatedouro_a_linha1"), QString::fromUtf8(kAbatedouroA1)},
                                    {QStringLiteral("nota_saida_quendal/abatedouro_a_linha2"), QString::fromUtf8(kAbatedouroA2)},
                                    {QStringLiteral("nota_saida_quendal/abatedouro_b_linha1"), QString::fromUtf8(kAbatedouroB1)},
                                    {QStringLiteral("nota_saida_quendal/abatedouro_b_linha2"), QString::fromUtf8(kAbatedouroB2)}}};
    BibliotecaConectada biblioteca;
    ScriptedUi ui;
    AnsweringPrintServices impressoras;
    const layouts::HoraImpressaFixa hora{QDateTime(QDate(2026, 3, 17), QTime(10, 30))};

private:
    QString leiaute_;
};

} // namespace tulva::test
