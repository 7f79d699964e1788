// The stub lists on real PostgreSQL over a small fixture: the selected notes' stubs (permitted
// companies, NF-e only, automatic notes with their order's columns and manual ones without, the
// order by romaneio), the PDF read back with pdftotext and its bar codes with zbarimg; the pending
// stubs of the romaneios' customers (days back, stub numbers, cancelled notes, permitted
// companies, the company's switch); and the Documents run through the console's button showing
// the pending list when the company asks for it.
#include "fiscal_docs/printing/RelacaoCanhotos.h"

#include "fiscal_docs/console/TF_eDoc.h"
#include "fiscal_docs/outputs/InstalaDocumentos.h"
#include "frame/ClausulaIn.h"
#include "frame/FrameTestSupport.h"
#include "frame/TF_Preview.h"
#include "host/ServicoEmissaoLocal.h"
#include "platform/PrintingTestSupport.h"
#include "platform/Query.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"

#include <QDialog>
#include <QPushButton>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::fiscal_docs::printing;

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

// An access key of 44 digits carrying the note's number.
QString Chave(int nota)
{
    return QStringLiteral("5026031234567800019055001%1%2").arg(nota, 9, 10, QChar(u'0')).arg(nota + 100000000, 10, 10, QChar(u'0'));
}

QString Roda(const QString& programa, const QStringList& argumentos)
{
    QProcess p;
    p.start(programa, argumentos);
    if (!p.waitForFinished(120000)) return QStringLiteral("<%1 hung>").arg(programa);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The preview and the printer of the tests: every page shown or printed is kept as a PDF.
class Saidas : public test::AnsweringPrintServices {
public:
    std::optional<platform::PrinterChoice> preview(const platform::PageSource& pages, const QString& caption,
                                                   bool canPrint) override
    {
        previas << guarda(pages, caption);
        return test::AnsweringPrintServices::preview(pages, caption, canPrint);
    }
    void print(const platform::PageSource& pages, const platform::PrinterChoice&, const QString& title) override
    {
        impressos << guarda(pages, title);
    }
    QStringList previas, impressos;

private:
    QString guarda(const platform::PageSource& pages, const QString& titulo)
    {
        const QString pdf = pasta_.filePath(QStringLiteral("saida%1.pdf").arg(++n_));
        platform::writePdf(pages, pdf, titulo);
        return pdf;
    }
    QTemporaryDir pasta_;
    int n_ = 0;
};

// Companies 1 (the login's) and 26 (not permitted); customer 716 (entity 9716) with agent 716 and
// charge species 716; orders 76106 (romaneio 7616) and 76206 (romaneio 7606) of customer 716.
// Selected notes: 76016 automatic (order 76106), 76026 manual (its outgoing note names order
// 76106 all the same), 76036 of company 26, 76046 of another species, 76056 automatic (order
// 76206). Customer 716's other notes, for the pending list: 76066 out 30 days, 76076 out 30 days
// with its stub back, 76086 out 3 days, 76096 cancelled, 76116 manual out 40 days with a stub row
// of no number, 76126 of company 26, 76146 out exactly 10 days; 76136 is customer 726's. The
// selected notes' stubs are back.
const char* const kFixture = R"(
    INSERT INTO tulva_fis.empresa (codigo_empresa, razao_social, cgc, cidade, uf) VALUES (26, 'FILIAL SEM PERMISSAO', '1', 'X', 'MS');
    INSERT INTO tulva_ven.parametros (codigo_empresa, imprime_canhoto_pendente_fat, canhoto_pendente_dias)
    VALUES (1, 1, 10), (26, 1, 0)
    ON CONFLICT (codigo_empresa) DO UPDATE SET imprime_canhoto_pendente_fat = 1, canhoto_pendente_dias = 10;
    INSERT INTO tulva_ven.entidade (id_entidade, nome, codigo_entidade) VALUES (9716, 'MERCADO ALVORADA', 716), (9726, 'OUTRO CLIENTE', 726);
    INSERT INTO tulva_fin.cliente (codigo_cliente, razao_social, id_entidade) VALUES (716, 'MERCADO ALVORADA', 9716), (726, 'OUTRO CLIENTE', 9726);
    INSERT INTO tulva_fin.representante (codigo_representante, razao_social) VALUES (716, 'AGENTE DEZESSEIS');
    INSERT INTO tulva_fin.especie_cobranca (id_especie_cobranca, descricao) VALUES (716, 'BOLETO BANCARIO');
    INSERT INTO tulva_ven.romaneio (sequencial_romaneio) VALUES (7606), (7616);
    INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante,
                                  id_especie_cobranca, sequencial_romaneio)
    VALUES (76106, 1606, 1, 716, 716, 716, 7616), (76206, 2606, 1, 716, 716, 716, 7606);
    INSERT INTO tulva_ven.item_romaneio (sequencial_romaneio, sequencial_pedido) VALUES (7616, 76106), (7606, 76206);
    INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, especie, serie, numero_documento,
                                       chave_acesso, id_entidade_dest, nome_dest, data_emissao, valor_total, origem)
    VALUES (76016, 1, 'A', 1, 'NFe', '1', 1601, :k1, 9716, 'MERCADO ALVORADA', '2026-03-10 09:00', 1234.5, 'A'),
           (76026, 1, 'A', 1, 'NFe', '2', 1602, :k2, 9716, 'MERCADO ALVORADA', '2026-03-09 09:00', 1234567.89, 'M'),
           (76036, 26, 'A', 1, 'NFe', '1', 1603, :k3, 9716, 'MERCADO ALVORADA', '2026-03-10 09:00', 10, 'A'),
           (76046, 1, 'A', 1, 'NFSe', '1', 1604, :k4, 9716, 'MERCADO ALVORADA', '2026-03-10 09:00', 10, 'A'),
           (76056, 1, 'A', 1, 'NFe', '1', 1605, :k5, 9716, 'MERCADO ALVORADA', '2026-03-11 09:00', 50, 'A'),
           (76066, 1, 'A', 1, 'NFe', '1', 1606, NULL, 9716, 'MERCADO ALVORADA', current_date - 31, 66, 'A'),
           (76076, 1, 'A', 1, 'NFe', '1', 1607, NULL, 9716, 'MERCADO ALVORADA', current_date - 31, 76, 'A'),
           (76086, 1, 'A', 1, 'NFe', '1', 1608, NULL, 9716, 'MERCADO ALVORADA', current_date - 4, 86, 'A'),
           (76096, 1, 'C', 1, 'NFe', '1', 1609, NULL, 9716, 'MERCADO ALVORADA', current_date - 31, 96, 'A'),
           (76116, 1, 'A', 1, 'NFe', '1', 1611, NULL, 9716, 'MERCADO ALVORADA', current_date - 41, 116, 'M'),
           (76126, 26, 'A', 1, 'NFe', '1', 1612, NULL, 9716, 'MERCADO ALVORADA', current_date - 31, 126, 'A'),
           (76136, 1, 'A', 1, 'NFe', '1', 1613, NULL, 9726, 'OUTRO CLIENTE', current_date - 31, 136, 'A'),
           (76146, 1, 'A', 1, 'NFe', '1', 1614, NULL, 9716, 'MERCADO ALVORADA', current_date - 11, 146, 'A');
    INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, id_nota_fiscal, sequencial_pedido, codigo_empresa,
                                      codigo_cliente, data_emissao, data_saida, sequencial_romaneio)
    VALUES (76016, 1601, '1', 76016, 76106, 1, 716, '2026-03-10', '2026-03-10', 7616),
           (76026, 1602, '2', 76026, 76106, 1, 716, '2026-03-09', '2026-03-09', 7616),
           (76056, 1605, '1', 76056, 76206, 1, 716, '2026-03-11', '2026-03-11', 7606),
           (76066, 1606, '1', 76066, 76106, 1, 716, current_date - 31, current_date - 30, 7616),
           (76076, 1607, '1', 76076, 76106, 1, 716, current_date - 31, current_date - 30, 7616),
           (76086, 1608, '1', 76086, 76106, 1, 716, current_date - 4, current_date - 3, 7616),
           (76096, 1609, '1', 76096, 76106, 1, 716, current_date - 31, current_date - 30, 7616),
           (76116, 1611, '1', 76116, 76106, 1, 716, current_date - 41, current_date - 40, 7616),
           (76126, 1612, '1', 76126, 76106, 26, 716, current_date - 31, current_date - 30, 7616),
           (76136, 1613, '1', 76136, NULL, 1, 726, current_date - 31, current_date - 30, NULL),
           (76146, 1614, '1', 76146, 76106, 1, 716, current_date - 11, current_date - 10, 7616);
    INSERT INTO tulva_mat.nota_saida_canhoto (sequencial_nota_saida, numero_canhoto)
    VALUES (76016, 1), (76026, 2), (76056, 3), (76076, 5), (76116, NULL);
)";

class CanhotosTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco().execute(QStringLiteral("BEGIN"));
        test::Semeia(banco(), {"empresa", "empresa_permitida"});
        semeia(banco());
    }
    void TearDown() override { banco().execute(QStringLiteral("ROLLBACK")); }
    platform::Connection& banco() { return biblioteca.banco(); }

public:
    static void semeia(platform::Connection& banco)
    {
        const QString sql = QString::fromUtf8(kFixture);
        for (const QString& comando : sql.split(QStringLiteral(";\n"))) {
            if (comando.trimmed().isEmpty()) continue;
            platform::Params p;
            for (int i = 1; i <= 5; ++i)
                if (comando.contains(QStringLiteral(":k%1").arg(i))) p.bind(QStringLiteral("k%1").arg(i), Chave(76006 + 10 * i));
            banco.execute(comando, p);
        }
    }

    test::BibliotecaConectada biblioteca;
};

// The pages of a PDF as pdftotext reads them.
QStringList Paginas(const QString& pdf)
{
    QStringList p = Roda(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}).split(u'\f');
    if (!p.isEmpty() && p.last().trimmed().isEmpty()) p.removeLast();
    return p;
}

// The Code 128 symbols of a PDF's first page, as zbarimg reads them.
QSet<QString> Barras(const QString& pdf, const QString& pasta)
{
    const QString png = pasta + QStringLiteral("/barras");
    Roda(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("200"), QStringLiteral("-png"), QStringLiteral("-f"),
                                      QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-singlefile"),
                                      pdf, png});
    QSet<QString> lidas;
    for (const QString& linha : Roda(QStringLiteral("zbarimg"), {QStringLiteral("--quiet"), png + QStringLiteral(".png")}).split(u'\n'))
        if (!linha.trimmed().isEmpty()) lidas << linha.trimmed();
    return lidas;
}

} // namespace

// Only the NF-e of permitted companies; the automatic notes with their order, romaneio, agent and
// charge species, the manual one without; by romaneio (none last), issue date and number.
TEST_F(CanhotosTest, StubRowsFollowPermissionSpeciesAndOrigin)
{
    frame::LimpaClausulaIn(banco(), 13);
    frame::GravaClausulaInNumeros(banco(), 13, {76016, 76026, 76036, 76046, 76056});
    const platform::Result r = fiscal_docs::printing::Canhotos(banco());
    struct Linha {
        int nota;
        const char* serie;
        const char* numero;
        const char* pedido;
        const char* romaneio;
        const char* representante;
        const char* especie;
    };
    const Linha esperadas[] = {
        {76056, "SÉRIE : 1", "No. 1605", "2606", "7606", "716 - AGENTE DEZESSEIS", "BOLETO BANCARIO"},
        {76016, "SÉRIE : 1", "No. 1601", "1606", "7616", "716 - AGENTE DEZESSEIS", "BOLETO BANCARIO"},
        {76026, "SÉRIE : 2", "No. 1602", "", "", "", ""},
    };
    ASSERT_EQ(r.rowCount(), 3);
    const QString usuario = banco().scalar(QStringLiteral("SELECT tulva.usuario_banco()")).toString();
    for (int i = 0; i < 3; ++i) {
        const Linha& e = esperadas[i];
        SCOPED_TRACE(e.nota);
        EXPECT_EQ(r.value(i, QStringLiteral("ID_NOTA_FISCAL")).toInt(), e.nota);
        EXPECT_EQ(r.value(i, QStringLiteral("SERIE")).toString(), U(e.serie));
        EXPECT_EQ(r.value(i, QStringLiteral("NUMERO")).toString(), U(e.numero));
        EXPECT_EQ(r.value(i, QStringLiteral("NUMERO_PEDIDO")).toString(), U(e.pedido));
        EXPECT_EQ(r.value(i, QStringLiteral("SEQUENCIAL_ROMANEIO")).toString(), U(e.romaneio));
        EXPECT_EQ(r.value(i, QStringLiteral("REPRESENTANTE")).toString(), U(e.representante));
        EXPECT_EQ(r.value(i, QStringLiteral("ESPECIE_COBRANCA")).toString(), U(e.especie));
        EXPECT_EQ(r.value(i, QStringLiteral("CHAVE_ACESSO")).toString(), Chave(e.nota));
        EXPECT_EQ(r.value(i, QStringLiteral("CLIENTE")).toString(), QStringLiteral("716 - MERCADO ALVORADA"));
        EXPECT_EQ(r.value(i, QStringLiteral("USUARIO")).toString(), usuario);
    }
}

// The console's call: key 13 rewritten with the selected notes, ppCanhotos previewed or printed,
// its texts read back from the PDF and every stub's bars decoded as that note's access key.
TEST_F(CanhotosTest, StubListPdfCarriesTheKeysAsBarCodes)
{
    QTemporaryDir pasta;
    Saidas saidas;
    frame::GravaClausulaIn(banco(), 13, 99999);
    ASSERT_TRUE(imprimeRelacaoCanhotos(banco(), {76016, 76026, 76036, 76046, 76056}, true));
    EXPECT_EQ(banco().scalar(QStringLiteral("SELECT string_agg(numero::text, ',' ORDER BY numero) FROM tulva.clausula_in WHERE chave = 13"))
                  .toString(),
              QStringLiteral("76016,76026,76036,76046,76056"));
    ASSERT_EQ(saidas.previas.size(), 1);
    EXPECT_TRUE(saidas.impressos.isEmpty());
    const QStringList p = Paginas(saidas.previas[0]);
    ASSERT_EQ(p.size(), 1);
    for (const char* texto : {"Relação de Canhotos", "SÉRIE : 1", "SÉRIE : 2", "No. 1601", "No. 1602", "No. 1605",
                              "Pedido: 1606", "Romaneio: 7616", "Representante: 716 - AGENTE DEZESSEIS",
                              "Espécie: BOLETO BANCARIO", "Valor: 1.234,50", "Valor: 1.234.567,89", "FRIGORÍFICO TESTE LTDA",
                              "DATA DE RECEBIMENTO", "Página 1 de 1"})
        EXPECT_TRUE(p[0].contains(U(texto), Qt::CaseInsensitive)) << texto;
    EXPECT_FALSE(p[0].contains(QStringLiteral("1603"))) << "a company the user may not see";
    EXPECT_FALSE(p[0].contains(QStringLiteral("1604"))) << "not an NF-e";
    EXPECT_EQ(p[0].count(QStringLiteral("Pedido: 1606")), 1) << "the manual note shows no order";
    EXPECT_TRUE(p[0].contains(QStringLiteral("5026 0312 3456 7800 0190 5500 1000 0760 1601 0007 6016")));

    const QSet<QString> esperadas{QStringLiteral("CODE-128:") + Chave(76016), QStringLiteral("CODE-128:") + Chave(76026),
                                  QStringLiteral("CODE-128:") + Chave(76056)};
    EXPECT_EQ(Barras(saidas.previas[0], pasta.path()), esperadas);

    // On paper: the printer dialog answered, the same pages printed, nothing previewed.
    ASSERT_TRUE(imprimeRelacaoCanhotos(banco(), {76016}, false));
    EXPECT_EQ(saidas.dialogs, 1);
    ASSERT_EQ(saidas.impressos.size(), 1);
    EXPECT_EQ(saidas.previas.size(), 1);
    EXPECT_EQ(Barras(saidas.impressos[0], pasta.path()), QSet<QString>{QStringLiteral("CODE-128:") + Chave(76016)});

    // Nothing the user may print: no report at all.
    EXPECT_FALSE(imprimeRelacaoCanhotos(banco(), {76036, 76046}, true));
    EXPECT_FALSE(imprimeRelacaoCanhotos(banco(), {}, true));
    EXPECT_EQ(saidas.previas.size(), 1);
    EXPECT_EQ(saidas.impressos.size(), 1);
}

// The pending stubs of the customers of the romaneios in key 14, by the company's settings.
TEST_F(CanhotosTest, PendingStubsBySettings)
{
    frame::LimpaClausulaIn(banco(), 14);
    frame::GravaClausulaIn(banco(), 14, 7616);
    struct Caso {
        const char* nome;
        const char* ajuste;
        QStringList notas;   // in order
    };
    const Caso casos[] = {
        {"ten days back", "", {"76116", "76066", "76146"}},
        {"no days: every note out", "UPDATE tulva_ven.parametros SET canhoto_pendente_dias = NULL WHERE codigo_empresa = 1",
         {"76116", "76066", "76146", "76086"}},
        {"the company does not ask", "UPDATE tulva_ven.parametros SET imprime_canhoto_pendente_fat = 0 WHERE codigo_empresa = 1", {}},
        {"another romaneio's customers", "UPDATE tulva.clausula_in SET numero = 7606 WHERE chave = 14",
         {"76116", "76066", "76146"}},
        {"a romaneio without orders", "UPDATE tulva.clausula_in SET numero = 1 WHERE chave = 14", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        banco().execute(QStringLiteral("SAVEPOINT caso"));
        if (*c.ajuste) banco().execute(QString::fromUtf8(c.ajuste));
        const platform::Result r = CanhotosPendentes(banco());
        QStringList notas;
        for (int i = 0; i < r.rowCount(); ++i) notas << r.value(i, QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).toString();
        EXPECT_EQ(notas, c.notas);
        banco().execute(QStringLiteral("ROLLBACK TO SAVEPOINT caso"));
    }

    // The automatic note with its order and agent, the manual one without; the report a group a
    // customer with the amounts in the Brazilian form.
    const platform::Result r = CanhotosPendentes(banco());
    ASSERT_EQ(r.rowCount(), 3);
    EXPECT_EQ(r.value(0, QStringLiteral("NUMERO_PEDIDO")).toString(), QString());
    EXPECT_EQ(r.value(0, QStringLiteral("REPRESENTANTE")).toString(), QString());
    EXPECT_EQ(r.value(1, QStringLiteral("NUMERO_PEDIDO")).toString(), QStringLiteral("1606"));
    EXPECT_EQ(r.value(1, QStringLiteral("REPRESENTANTE")).toString(), QStringLiteral("716 - AGENTE DEZESSEIS"));
    RelatorioCanhotosPendentes relatorio(r, {});
    const platform::RenderedReport paginas = relatorio.render(QDateTime(QDate(2026, 3, 20), QTime(8, 0)));
    ASSERT_EQ(paginas.pageCount(), 1);
    const QStringList t = paginas.pageTexts(0);
    EXPECT_TRUE(t.contains(U("Relação de Canhotos")));
    EXPECT_EQ(t.count(QStringLiteral("Cliente: 716 - MERCADO ALVORADA")), 1);
    for (const char* texto : {"1611", "1606", "1614", "116,00", "66,00", "146,00", "716 - AGENTE DEZESSEIS"})
        EXPECT_TRUE(t.contains(U(texto))) << texto;
}

// Through the console: "Documentos" on the Romaneio tab ends with the pending list in the preview
// when the company asks for it, and shows none when it does not.
TEST(CanhotosConsole, TheDocumentsRunShowsThePendingList)
{
    for (int pede : {1, 0}) {
        SCOPED_TRACE(pede);
        test::BibliotecaConectada biblioteca;
        frame::InstalaServicosImpressao(); // the library's preview window, whatever a test before installed
        platform::Connection& banco = biblioteca.banco();
        banco.execute(QStringLiteral("BEGIN"));
        test::Semeia(banco, {"empresa", "edoc_console", "empresa_permitida"});
        CanhotosTest::semeia(banco);
        host::ServicoEmissaoLocal servidor{{QStringLiteral("12345678000190"), QStringLiteral("grupo 1"),
                                            QStringLiteral("faturamento"), QStringLiteral("senha-um")}};
        // Romaneio 71's ticked notes (those in editing) go out under FS-DA, so they may print; one
        // of its orders is customer 716's.
        banco.execute(QStringLiteral("UPDATE tulva_nfe.parametros SET edoc_porta = :porta WHERE codigo_empresa = 1"),
                      {{QStringLiteral("porta"), QString::number(servidor.porta())}});
        banco.execute(QStringLiteral("UPDATE tulva_nfe.nota_fiscal SET forma_emissao = 5 WHERE id_nota_fiscal BETWEEN 7101 AND 7151"));
        banco.execute(QStringLiteral("UPDATE tulva_ven.pedido SET codigo_cliente = 716 WHERE sequencial_pedido = 7101"));
        banco.execute(QStringLiteral("UPDATE tulva_ven.parametros SET imprime_canhoto_pendente_fat = :p WHERE codigo_empresa = 1"),
                      {{QStringLiteral("p"), pede}});
        frame::GravaClausulaIn(banco, 14, 71);
        fiscal_docs::console::TF_eDoc janela(nullptr, [] {
            fiscal_docs::console::ConfiguracaoEdoc k;
            k.tempoLimiteMs = 20000;
            return k;
        }());
        fiscal_docs::outputs::InstalaDocumentos(janela);
        test::ScriptedUi roteiro;
        QStringList previas;
        roteiro.onModal([&](QDialog&) {
            janela.btnDocumentos->click();
            return int(QDialog::Accepted);
        });
        roteiro.onModal([&](QDialog& d) {
            if (auto* previa = qobject_cast<frame::TF_Preview*>(&d)) {
                if (const auto* r = dynamic_cast<const platform::RenderedReport*>(previa->Paginas()))
                    previas << r->title << r->pageTexts(0).join(u'|');
            }
            return int(QDialog::Rejected);
        });
        janela.gerenciarRomaneio();
        if (pede) {
            ASSERT_EQ(previas.size(), 2) << roteiro.texts().join('\n').toStdString();
            EXPECT_EQ(previas[0], U("Relação de Canhotos"));
            EXPECT_TRUE(previas[1].contains(QStringLiteral("Cliente: 716 - MERCADO ALVORADA")));
            for (const char* nota : {"1611", "1606", "1614"}) EXPECT_TRUE(previas[1].contains(QString::fromLatin1(nota))) << nota;
        } else {
            EXPECT_TRUE(previas.isEmpty());
        }
        EXPECT_EQ(banco.scalar(QStringLiteral("SELECT count(*) FROM tulva.clausula_in WHERE chave IN (7, 8, 9)")).toInt(), 0);
        banco.execute(QStringLiteral("ROLLBACK"));
    }
}

// The console's call takes every note of its selection, from the first row, not the current one.
TEST(CanhotosConsole, TheConsoleCallTakesEverySelectedNote)
{
    test::BibliotecaConectada biblioteca;
    platform::Connection& banco = biblioteca.banco();
    banco.execute(QStringLiteral("BEGIN"));
    test::Semeia(banco, {"empresa", "empresa_permitida"});
    CanhotosTest::semeia(banco);
    fiscal_docs::console::TF_eDoc janela(nullptr, fiscal_docs::console::ConfiguracaoEdoc{});
    frame::GravaClausulaInNumeros(banco, 1, {76016, 76036, 76056});
    janela.Q_NFeSelecionada->open();
    janela.Q_NFeSelecionada->last();
    Saidas saidas;
    ASSERT_TRUE(imprimeRelacaoCanhotos(janela, true));
    EXPECT_EQ(banco.scalar(QStringLiteral("SELECT string_agg(numero::text, ',' ORDER BY numero) FROM tulva.clausula_in WHERE chave = 13"))
                  .toString(),
              QStringLiteral("76016,76036,76056"));
    ASSERT_EQ(saidas.previas.size(), 1);
    const QStringList p = Paginas(saidas.previas[0]);
    ASSERT_EQ(p.size(), 1);
    EXPECT_TRUE(p[0].contains(QStringLiteral("No. 1601")));
    EXPECT_TRUE(p[0].contains(QStringLiteral("No. 1605")));
    EXPECT_FALSE(p[0].contains(QStringLiteral("No. 1603")));
    banco.execute(QStringLiteral("ROLLBACK"));
}
