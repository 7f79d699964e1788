// "&Gerar Nota Entrada" over destined documents: the generation unit of the console on real
// PostgreSQL, the import form replaced in base/'s slot by a scripted import that records what it
// is handed.
#include "ImportacaoRoteirizada.h"

#include "entry_notes/list/GeracaoEntradaXml.h"
#include "frame/FrameTestSupport.h"
#include "platform/Abort.h"
#include "platform/Connection.h"
#include "platform/Error.h"
#include "platform/Database.h"
#include "support/Seeds.h"

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::entry_notes;
using namespace tulva::entry_notes::list;
using tulva::test::ImportacaoRoteirizada;
using tulva::test::Mostrada;
using namespace Qt::StringLiterals;

namespace {

// The rows and the expected log lines both get their keys from here, so a message is always
// checked against the very key its row carried.
QString Chave(const char* partes) { return test::ChaveDaSemente(QString::fromLatin1(partes)); }

// The defaults describe a row that goes through: marked, authorised, already downloaded, no event.
// A test therefore spells out only what makes its row different.
DocumentoDestinado Linha(const char* partes, const char* especie, const char* baixado = "Sim", const char* evento = "",
                         const char* situacao = "AUTORIZADA", bool marcado = true)
{
    // The values are matched to the fields by position, not by name, and most are QStrings, so
    // swapping fields in DocumentoDestinado could still compile and put a text in the wrong place.
    // The texts that may carry accents, such as "Não", are read as UTF-8; Latin-1 would garble
    // them and the comparison would fail.
    return {marcado, QString::fromUtf8(situacao), Chave(partes), QString::fromUtf8(baixado), QString::fromUtf8(evento), {},
            QString::fromLatin1(especie)};
}

const char* const k7101 = "chave 50 2612 22810001000134 55 1 7101 1 7101";
const char* const k7105 = "chave 50 2612 22810001000134 55 1 7105 1 7105";
const char* const k7103 = "chave 50 2612 22830003000195 55 1 7103 1 7103";
const char* const k1001 = "chave 50 2612 22810001000134 55 1 1001 1 1001";
const char* const k1017 = "chave 50 2612 22830003000195 55 1 1017 1 1017";
// This key and the next two go into rows of kind CTE; the others go into NFE rows.
const char* const k7108 = "chave 35 2612 22820002000160 57 1 7108 1 7108";
const char* const k7109 = "chave 35 2612 22820002000160 57 1 7109 1 7109";
const char* const k2016 = "chave 35 2612 22820002000160 57 1 2016 1 2016";
const char* const k14221 = "chave 50 2612 22840004000110 55 1 14221 1 14221";
const char* const k310 = "chave 50 1605 11222333000181 55 1 310 1 310";

class Geracao : public ::testing::Test {
protected:
    // One connection serves the whole suite, and it has to exist before the seeds can be loaded
    // through it.
    static void SetUpTestSuite()
    {
        biblioteca = new test::BibliotecaConectada;
        test::SemeiaSeFaltar(biblioteca->banco(), {"notas_entrada", "geracao_destinadas"},
                             u"SELECT count(*) FROM tulva_fis.mde_xmlnfe WHERE id_mde_xmlnfe = 142220"_s);
    }
    static void TearDownTestSuite()
    {
        delete biblioteca;
        biblioteca = nullptr;
    }
    void SetUp() override
    {
        // The slot outlives the test, while the lambda holds this fixture's address. TearDown must
        // empty it, or a later call would reach a destroyed fixture. What the scripted import was
        // handed is read back from mostradas.
        FabricaImportacao() = [this](platform::Connection&, QWidget*) -> std::unique_ptr<ImportacaoDocumentoFornecedor> {
            return std::make_unique<ImportacaoRoteirizada>(mostradas);
        };
    }
    void TearDown() override { FabricaImportacao() = nullptr; }

    // Clearing the log is recorded as a "<limpo>" line instead of emptying it, so a test can see
    // whether and when the command cleared it. The download and search callbacks only count:
    // nothing is fetched, so a document missing before the run stays missing.
    ContextoGeracao Contexto()
    {
        return {biblioteca->banco(), 81,
                [this](const QString& texto, const QColor& cor) { log.push_back({texto, cor}); },
                [this] { log.push_back({u"<limpo>"_s, {}}); },
                [this] { ++downloads; }, [this] { ++pesquisas; }, nullptr};
    }
    // Runs the command; true when it ended by a refusal.
    bool Gera(const std::vector<DocumentoDestinado>& linhas)
    {
        ContextoGeracao c = Contexto();
        try {
            // Only an Abort counts as a refusal. Another kind of exception leaves Gera and fails
            // the test, which is why the open-transaction case below calls GeraEntradasXml
            // directly.
            GeraEntradasXml(c, linhas);
        } catch (const platform::Abort&) {
            return true;
        }
        return false;
    }
    QStringList Textos() const
    {
        QStringList t;
        for (const auto& [texto, cor] : log) t << texto;
        return t;
    }

    // Static because the suite shares it. The members below start empty for each test, since
    // GoogleTest builds a new fixture object each time; a loop inside one test has to clear them
    // itself.
    static test::BibliotecaConectada* biblioteca;
    std::vector<Mostrada> mostradas;
    std::vector<std::pair<QString, QColor>> log;
    int downloads = 0, pesquisas = 0;
};
test::BibliotecaConectada* Geracao::biblioteca = nullptr;

// An NFE is matched as literal text, so versao='4.00' in single quotes is not found. A CTE gives
// the version of its root: 4.00 on cteProc beats 3.00 on the inner CTe, and a document cut short
// gives none.
TEST(VersaoXml, TheTextRulesOfAnNFeAndTheRootOfACTe)
{
    struct Caso {
        const char* texto;
        const char* especie;
        const char* atual;
        const char* esperada;
    } casos[] = {
        {R"(<nfeProc versao="4.00"><NFe><infNFe versao="4.00"/></NFe></nfeProc>)", "NFE", "", "4.00"},
        {R"(<nfeProc versao="3.10"/>)", "NFE", "", "3.10"},
        {R"(<nfeProc versao="2.00"/>)", "NFE", "", "2.00"},
        // Both 3.10 and 4.00: the later test wins.
        {R"(<nfeProc versao="3.10"><x versao="4.00"/></nfeProc>)", "NFE", "", "4.00"},
        // 2.00 beside 3.10: 2.00 is tested first, 3.10 not then.
        {R"(<a versao="2.00"><b versao="3.10"/></a>)", "NFE", "", "2.00"},
        // No match keeps what the caller held.
        {R"(<nfeProc versao="1.10"/>)", "NFE", "9.99", "9.99"},
        {R"(<nfeProc versao='4.00'/>)", "NFE", "", ""},
        {R"(<cteProc xmlns="http://www.portalfiscal.inf.br/cte" versao="3.00"><CTe/></cteProc>)", "CTE", "", "3.00"},
        {R"(<cteProc xmlns="http://www.portalfiscal.inf.br/cte" versao="4.00"><CTe versao="3.00"/></cteProc>)", "CTE", "", "4.00"},
        {R"(<cteProc versao="4.00"><CTe>)", "CTE", "", ""},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(VersaoXML(QByteArray(c.texto), QString::fromLatin1(c.especie), QString::fromLatin1(c.atual)),
                  QString::fromLatin1(c.esperada))
            << c.texto;
    }
    // Only the first of the four rows counts: the second is cancelled, the third is not marked,
    // and the fourth's "Autorizada" shows that the situation is compared with its case.
    EXPECT_EQ(QuantidadeAutorizadaSelecionada({Linha(k7105, "NFE"), Linha(k7101, "NFE", "Não", "", "CANCELADA"),
                                               Linha(k7103, "NFE", "Sim", "", "AUTORIZADA", false),
                                               Linha(k7103, "NFE", "Sim", "", "Autorizada")}),
              1);
    for (const char* evento : {"3", "4", "DO", "OR", "X"}) EXPECT_TRUE(EventoImpedeEntrada(QString::fromLatin1(evento))) << evento;
    for (const char* evento : {"", "2", "CC", "1", "CO"}) EXPECT_FALSE(EventoImpedeEntrada(QString::fromLatin1(evento))) << evento;
}

// Seven rows, three imports, in the order of the selection. A missing XML or a forbidden event is
// logged and the run moves on, so Gera returns false; the cancelled and the unmarked row leave no
// line at all.
TEST_F(Geracao, ThreeNotesOneDownloadForTheRunTheForbiddenEventsAndTheSkippedRows)
{
    const std::vector<DocumentoDestinado> linhas{
        Linha(k7101, "NFE", "Não"),
        Linha(k7105, "NFE", "Sim", "CC"),
        Linha(k7103, "NFE", "Sim", "DO"),
        Linha(k7108, "CTE"),
        Linha(k7109, "CTE", "Sim", "", "CANCELADA"),
        Linha(k7103, "NFE", "Não", "", "AUTORIZADA", false),
        Linha(k2016, "CTE", "Sim", "2"),
    };
    EXPECT_FALSE(Gera(linhas));
    EXPECT_EQ(downloads, 1);
    EXPECT_EQ(pesquisas, 1);
    // An ASSERT, because the lines below index the vector and would read past its end if an import
    // were missing.
    ASSERT_EQ(mostradas.size(), 3u);
    EXPECT_EQ(mostradas[0].chave, Chave(k7105));
    EXPECT_EQ(mostradas[0].especie, u"NFE"_s);
    // The row names neither supplier nor company: the supplier is found during the generation, and
    // company 81 comes from the context.
    EXPECT_EQ(mostradas[0].fornecedor, 4081);
    EXPECT_EQ(mostradas[0].empresa, 81);
    EXPECT_FALSE(mostradas[0].uf.isEmpty());
    EXPECT_TRUE(mostradas[0].texto.contains(Chave(k7105).toUtf8()));
    EXPECT_EQ(mostradas[1].chave, Chave(k7108));
    EXPECT_EQ(mostradas[1].especie, u"CTE"_s);
    EXPECT_EQ(mostradas[2].chave, Chave(k2016));
    const QStringList esperado{
        u"<limpo>"_s,
        u"O XML está sendo baixado. É necessário aguardar o fim do download. Chave de acesso: "_s + Chave(k7101),
        u"XML não encontrado! Chave de acesso: "_s + Chave(k7101),
        u"Não foi gerado Entrada para a Chave de acesso: "_s + Chave(k7101),
        u"Não é permitido gerar entrada quando o evento do Manifesto é \"Desconhecimento da Operação\", \"Operação não realizada\" "
        "ou \"Desacordo(CTe)\"! Chave de acesso: "_s + Chave(k7103),
        u"Não foi gerado Entrada para a Chave de acesso: "_s + Chave(k7103),
    };
    EXPECT_EQ(Textos(), esperado);
    ASSERT_EQ(log.size(), 6u);
    // Index 0 is the "<limpo>" marker, so 1 is the download notice, a warning, and 2 the XML still
    // not found, an error.
    EXPECT_EQ(log[1].second, kCorAviso);
    EXPECT_EQ(log[2].second, kCorErro);
}

TEST_F(Geracao, EachRefusalInsideTheGenerationEndsTheCommand)
{
    // Taken from the exception itself, so the expected second line follows the wording of Abort.
    const QString ate = platform::Abort().what();
    // The last field holds only the start of the first log line, because some messages go on with
    // text that varies, such as the entry date after "Data de Entrada: ".
    struct Caso {
        const char* nome;
        DocumentoDestinado linha;
        QStringList linhas;
    } casos[] = {
        {"duplicate", Linha(k1001, "NFE"),
         {u"Uma nota de entrada com esta chave de acesso já existe cadastrada no sistema\r\n\r\nDocumento: 1001\r\nData de Entrada: "_s}},
        {"unknown supplier", Linha(k14221, "NFE"), {u"Fornecedor não cadastrado! Chave de Acesso: "_s + Chave(k14221)}},
        {"NF-e 3.10", Linha(k310, "NFE"),
         {u"Versão de XML não suportada! Apenas permitida versão 4.00 do layout da NFe! Chave de Acesso: "_s + Chave(k310)}},
        {"invalid NF-e", Linha(k1017, "NFE"), {u"Erro ao importar XML: XML recusado: "_s}},
        {"no stored document", Linha(k7103, "NFE"),
         {u"Erro ao importar XML do CTe: Chave de Acesso: "_s + Chave(k7103) + u" não encontrada!"_s}},
        {"CT-e cut short", Linha(k7109, "CTE"), {u"Erro ao importar XML: XML recusado: "_s}},
    };
    for (Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        mostradas.clear();
        log.clear();
        pesquisas = 0;
        // The refused row comes first and a good one follows. With mostradas empty and no search
        // made, the stop is shown to end the whole command, not just that row.
        EXPECT_TRUE(Gera({c.linha, Linha(k7105, "NFE")}));
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.front().first, u"<limpo>"_s);
        // With the marker removed, the first entry is the refusal itself. The log may now be
        // empty, so it is checked again before front() is used.
        log.erase(log.begin());
        EXPECT_TRUE(mostradas.empty());
        EXPECT_EQ(pesquisas, 0);
        ASSERT_FALSE(log.empty());
        EXPECT_TRUE(log.front().first.startsWith(c.linhas.front())) << log.front().first.toStdString();
        for (const auto& [texto, cor] : log) EXPECT_EQ(cor, kCorErro);
        // A stop inside the reading and its checks passes through their own handler, which writes
        // the second line with the key; the final version check writes one.
        const bool dentro = std::string(c.nome) != "invalid NF-e" && std::string(c.nome) != "CT-e cut short";
        if (dentro) {
            ASSERT_EQ(log.size(), 2u);
            EXPECT_EQ(log[1].first, u"Erro ao importar XML: "_s + ate + u" - Chave de Acesso: "_s + c.linha.chave);
        } else {
            ASSERT_EQ(log.size(), 1u);
            EXPECT_TRUE(log[0].first.endsWith(u" - Chave de Acesso: "_s + c.linha.chave));
        }
    }
}

// Both count checks come before the log is cleared, so their message stands alone with no
// "<limpo>" ahead of it.
TEST_F(Geracao, TheSelectionsCountsAnOpenUnitAndAnEmptySlot)
{
    EXPECT_TRUE(Gera({Linha(k7105, "NFE", "Sim", "", "CANCELADA")}));
    EXPECT_EQ(Textos(), QStringList{u"Nenhuma nota foi selecionada para gerar a entrada!"_s});
    log.clear();
    // Eleven rows are one over the limit of ten, and the same key repeated counts each time.
    EXPECT_TRUE(Gera(std::vector<DocumentoDestinado>(11, Linha(k7105, "NFE"))));
    EXPECT_EQ(Textos(), QStringList{u"Não é permitido selecionar mais que 10 notas simultaneamente!"_s});
    EXPECT_TRUE(mostradas.empty());

    log.clear();
    {
        // A transaction already open on the connection makes the command throw before any download
        // or import, and the caller's transaction stays open. The braces end it before the next
        // case, which needs the connection free.
        platform::Transaction aberta(biblioteca->banco());
        ContextoGeracao c = Contexto();
        EXPECT_THROW(GeraEntradasXml(c, {Linha(k7105, "NFE")}), platform::Error);
        EXPECT_TRUE(biblioteca->banco().inTransaction());
    }
    EXPECT_TRUE(mostradas.empty());
    EXPECT_EQ(downloads, 0);

    // The empty slot is noticed only after the log is cleared, hence the marker before the
    // message, and it ends in a refusal rather than a call through an empty function.
    FabricaImportacao() = nullptr;
    log.clear();
    EXPECT_TRUE(Gera({Linha(k7105, "NFE")}));
    EXPECT_EQ(Textos(), (QStringList{u"<limpo>"_s, u"Importação de XML não disponível nesta versão"_s}));
}

} // namespace
