// The CNAB 400 importers' reader, driven by a member's description: a test member with the
// Bradesco-layout positions of the detail record, run over small files written field by field.
#include "collection_files/retorno/RetornoCnab400.h"
#include "collection_files/retorno/RetornoCobranca.h"
#include "frame/Sessao.h"
#include "platform/Abort.h"
#include "platform/Error.h"
#include "platform/Exports.h"
#include "support/ScriptedUi.h"
#include "support/TestDatabase.h"
#include "CobTestSupport.h"
#include "RetornoGolden.h"
#include "RetornoSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace tulva;
using namespace tulva::cob::retorno;

namespace {

const LinhaIndice kTeste = {"ex_teste", "para o Banco Teste", 237, 237, 237, 237, "para o Teste.", false};
const LinhaIndice kTeste444 = {"ex_teste444", "para o Banco Teste", 237, 237, 237, 237, "para o Teste.", true};

// The Bradesco-layout detail positions.
MembroCnab400 Membro(const LinhaIndice& linha)
{
    MembroCnab400 m;
    m.linha = &linha;
    m.leituraDetalhe = {
        {"IDENTIFICACAO_EMPRESA_BANCO", 21, 37, aparado()},
        {"NUMERO_CONTA", 31, 36, numero(SeInvalido::Zero)},
        {"SEU_NUMERO", 38, 62, aparado()},
        {"CHAVE_CONTA", 38, 47, numero(SeInvalido::Zero)},
        {"CHAVE_TITULO", 48, 62, numero(SeInvalido::Zero)},
        {"NOSSO_NUMERO", 71, 81, aparado()},
        {"CODIGO_OCORRENCIA", 109, 110, numero(SeInvalido::Zero)},
        {"DATA_MOVIMENTO", 111, 116, data("ddMMyy")},
        {"VALOR_PAGO", 254, 266, centavos()},
        {"MOTIVOS", 319, 338, texto()},
        {"LINHA", 395, 400, numero(SeInvalido::Zero)},
    };
    m.motivos = {{{6, "00"}, "Ocorrência aceita"}, {{6, "01"}, QString(150, u'x')}, {{6, "03"}, "Terceiro"}};
    return m;
}

// A line of blanks with the texts at their positions.
QString Linha(std::initializer_list<std::pair<int, QString>> campos, int largura = 400)
{
    QString l(largura, u' ');
    for (const auto& [posicao, texto] : campos) l.replace(posicao - 1, texto.size(), texto);
    return l;
}

QString Cabecalho(const QString& banco = QStringLiteral("237")) { return Linha({{1, "02RETORNO"}, {77, banco}}); }

QString Detalhe(const QString& titulo, const QString& valor, const QString& motivos, int numero, int largura = 400)
{
    return Linha({{1, "1"}, {38, "0000000010"}, {48, titulo}, {71, "NN" + titulo.right(4)}, {109, "06"}, {111, "150326"},
                  {254, valor}, {319, motivos}, {395, QString::number(numero).rightJustified(6, u'0')}},
                 largura);
}

// The test member as an export, called the way the detail form calls an importer.
void ImportaTeste(void* variavel) { ImportaRetorno(**static_cast<ImportacaoRetorno**>(variavel), ImportadorCnab400(Membro(kTeste))); }
const platform::ExportEntry kExportacoes[] = {
    {"ex_teste", platform::ExportKind::RetornoCobranca, reinterpret_cast<void*>(&ImportaTeste)}};

class RetornoCnab400 : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco = test::TestDatabase::instance().connect();
        frame::PreparaSessao(*banco, 1);
        test::Semeia(*banco);
    }

    // Imports the lines, written as a file, into return 1 under the account's layout index.
    ImportacaoRetorno Importa(const LinhaIndice& linha, const QStringList& linhas, int layout = 1)
    {
        const QString caminho = Escreve(linhas);
        ImportacaoRetorno contexto(*banco, LeRetorno(*banco, 1));
        contexto.ArquivoImportado = caminho;
        contexto.codigo_banco = 237;
        contexto.rgLayout = layout;
        ImportaRetorno(contexto, ImportadorCnab400(Membro(linha)));
        return contexto;
    }

    // The same through the contract, which stores the items only when nothing was refused.
    ResultadoImportacao Executa(const QStringList& linhas, int layout = 1)
    {
        const QString caminho = Escreve(linhas);
        ImportacaoRetorno contexto(*banco, LeRetorno(*banco, 1));
        contexto.ArquivoImportado = caminho;
        contexto.rgLayout = layout;
        return ExecutaRotinaRetorno(contexto, QStringLiteral("ex_teste"), kExportacoes);
    }

    QString Escreve(const QStringList& linhas)
    {
        const QString caminho = dir.filePath(QStringLiteral("CBR1.RET"));
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write((linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
        return caminho;
    }

    std::unique_ptr<platform::Connection> banco;
    QTemporaryDir dir;
    test::ScriptedUi ui;
};

TEST(TextoMotivos, JoinsTheTextsOfEveryTwoCharactersWithTheirStraySeparators)
{
    const TabelaMotivos tabela = {{{6, "00"}, "Zero"}, {{6, "03"}, "Três"}, {{9, "01"}, "Baixa"}};
    const struct {
        const char* campo;
        int ocorrencia;
        const char* texto;
    } casos[] = {
        {"0000000000", 6, "Zero, Zero, Zero, Zero, Zero"},
        {"                    ", 6, ""},
        {"00990003", 6, "Zero, , Zero, Três"}, // a code without text still adds its separator
        {"99000000", 6, "Zero, Zero, Zero"},     // none before the first text
        {"  00  03", 6, "Zero, Três"},          // trimmed first, then a blank piece is skipped
        {"01", 6, ""},                           // the code's text is the occurrence's
        {"01", 9, "Baixa"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(TextoMotivos(QString::fromUtf8(c.campo), c.ocorrencia, tabela), QString::fromUtf8(c.texto)) << c.campo;
}

// The index and the importers built from its lines: exact names, the messages as the banks' users
// know them, the codes each hands on, the layouts each reads.
TEST(IndiceImportadores, EveryLineMakesAnImporterWithItsOwnMessagesCodesAndLayouts)
{
    const auto& indice = IndiceImportadores();
    ASSERT_EQ(indice.size(), 50u);
    QSet<QString> nomes;
    QStringList longos;
    for (const LinhaIndice& l : indice) {
        const QString nome = QString::fromUtf8(l.exportacao);
        SCOPED_TRACE(nome.toStdString());
        EXPECT_TRUE(nome.startsWith(u"ex_importa_retorno_cobranca_") || nome == u"ex_importa_retorno_RedFactoring");
        nomes << nome;
        EXPECT_EQ(LinhaDoIndice(nome), &l);
        if (l.le444) longos << nome.mid(28);

        MembroCnab400 m;
        m.linha = &l;
        if (l.bancoMovimento == kNenhum) {
            EXPECT_THROW(ImportadorCnab400(m), std::logic_error); // a fixed set the member must give
            m.liquida = [](ImportacaoRetorno&, const ItemLido&) { return false; };
        }
        const ImportadorRetorno i = ImportadorCnab400(m);
        EXPECT_EQ(i.mensagemNomeArquivo, MensagemNomeArquivo(l));
        EXPECT_EQ(i.mensagensLayout.at(0), MensagemLayout(l));
        EXPECT_EQ(i.layouts.count(1), 1u);
        EXPECT_EQ(i.layouts.count(2), l.le444 ? 1u : 0u);
        EXPECT_EQ(i.layouts.size(), l.le444 ? 2u : 1u);
        EXPECT_EQ(i.banco, l.bancoNome == kBancoDoRetorno ? 0 : l.bancoNome);
        EXPECT_EQ(i.bancoTitulos, l.bancoTitulo > 0 ? l.bancoTitulo : 0);
    }
    EXPECT_EQ(nomes.size(), 50);
    EXPECT_EQ(longos, (QStringList{"bradesco", "athena", "bocombbm", "qi_quata", "uy3", "finaxis"}));
    EXPECT_EQ(LinhaDoIndice(u"ex_importa_retorno_redfactoring"), nullptr); // names are exact
    EXPECT_EQ(LinhaDoIndice(u"ex_importa_retorno_cobranca_sicoob"), nullptr);

    const struct {
        const char* exportacao;
        const char* arquivo;
        const char* layout;
        std::vector<int> cabecalho; // the bank codes its file header may name
    } casos[] = {
        {"ex_importa_retorno_cobranca_bradesco",
         "Nome do arquivo fora do padrão para o Banco Bradesco.\rVerifique os prefixos e extensões de retorno, "
         "cadastrados no Banco.",
         "Layout \"CNAB240\" não disponível para o Bradesco.", {237}},
        {"ex_importa_retorno_cobranca_kobold",
         "Nome do arquivo fora do padrão para o Banco Itaú .\rVerifique os prefixos e extensões de retorno, "
         "cadastrados no Banco ou na Conta.",
         "Layout \"CNAB240\" não disponível para o Kobold.", {341}},
        {"ex_importa_retorno_cobranca_banconordeste",
         "Nome do arquivo fora do padrão para o Banco Nordeste.\rVerifique os prefixos e extensões de retorno, "
         "cadastrados no Banco.",
         "Layout \"CNAB240\" não disponível para o Banco Nordeste", {4}},
        {"ex_importa_retorno_cobranca_fidcs_exodus",
         "Nome do arquivo fora do padrão para o Banco do Brasil.\rVerifique os prefixos e extensões de retorno, "
         "cadastrados no Banco.",
         "Layout \"CNAB240\" não disponível para a Factoring FIDCS EXODUS.", {1}},
        {"ex_importa_retorno_cobranca_correspondente_autbank",
         "Nome do arquivo fora do padrão para este Banco.\rVerifique os prefixos e extensões de retorno, "
         "cadastrados no Banco.",
         "Layout \"CNAB240\" não disponível para este banco.", {}}, // the return's bank
        {"ex_importa_retorno_cobranca_bocombbm", nullptr, nullptr, {107, 33}},
        {"ex_importa_retorno_cobranca_banestes", nullptr, nullptr, {21, 604}},
        {"ex_importa_retorno_cobranca_trend_bank", nullptr, nullptr, {237}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.exportacao);
        const LinhaIndice* l = LinhaDoIndice(QString::fromUtf8(c.exportacao));
        ASSERT_NE(l, nullptr);
        if (c.arquivo) {
            EXPECT_EQ(MensagemNomeArquivo(*l), QString::fromUtf8(c.arquivo));
        }
        if (c.layout) {
            EXPECT_EQ(MensagemLayout(*l), QString::fromUtf8(c.layout));
        }
        MembroCnab400 m;
        m.linha = l;
        m.liquida = [](ImportacaoRetorno&, const ItemLido&) { return false; };
        EXPECT_EQ(ImportadorCnab400(m).bancosArquivo, c.cabecalho);
    }
}

TEST_F(RetornoCnab400, ReadsEachDetailIntoAnItemWithItsOwnNumberAndItsWholeReasons)
{
    const QString curta = Detalhe("000000000001002", "0000000010000", "", 3).trimmed(); // its trailing blanks lost
    // An empty line between records adds nothing.
    ImportacaoRetorno r = Importa(kTeste, {Cabecalho(), Detalhe("000000000001001", "0000000012345", "00010103", 2), "",
                                           curta, Linha({{1, "9"}, {395, "000004"}})});
    ASSERT_TRUE(r.recusados.empty()) << r.recusados.front().motivo.toStdString();
    ASSERT_EQ(r.itens.size(), 2u);
    const ItemRetorno& a = r.itens[0];
    EXPECT_EQ(a.numero("LINHA"), 2);
    EXPECT_EQ(a.numero("SEQUENCIAL_TITULO_RECEBER"), 1001);
    EXPECT_EQ(a.numero("SEQUENCIAL_CONTA_CORRENTE"), 10);
    EXPECT_EQ(a.texto("NOSSO_NUMERO"), "NN1001");
    EXPECT_DOUBLE_EQ(a.numero("VALOR_PAGO"), 123.45);
    EXPECT_EQ(a.valor("DATA_MOVIMENTO").toDate(), QDate(2026, 3, 15));
    EXPECT_EQ(a.numero("EXECUTA_MOV_BANCARIO"), 1); // 06 settles at bank 237
    const QString motivos = "Ocorrência aceita, " + QString(150, u'x') + ", " + QString(150, u'x') + ", Terceiro";
    EXPECT_EQ(a.texto("MOTIVO_REJEICAO"), motivos);
    const ItemRetorno& b = r.itens[1];
    EXPECT_EQ(b.numero("LINHA"), 3);
    EXPECT_EQ(b.numero("SEQUENCIAL_TITULO_RECEBER"), 1002);
    EXPECT_EQ(b.texto("MOTIVO_REJEICAO"), "");

    // The reasons of a record are stored whole, however long they grow.
    std::vector<ItemRetorno> longo(1, a);
    longo[0]["MOTIVO_REJEICAO"] = QString(2322, u'm');
    GravaItensRetorno(*banco, LeRetorno(*banco, 1), r.ArquivoImportado, longo);
    EXPECT_EQ(banco->scalar("SELECT length(motivo_rejeicao) FROM tulva_fin.arquivo_retorno WHERE sequencial_retorno = 1")
                  .toInt(), 2322);
    EXPECT_TRUE(ui.texts().isEmpty());
}

TEST_F(RetornoCnab400, MembersOfTheLongVariantReadLinesOf400Or444InBothLayouts)
{
    for (int layout : {1, 2}) {
        SCOPED_TRACE(layout);
        ImportacaoRetorno r = Importa(kTeste444, {Linha({{1, "02RETORNO"}, {77, "237"}}, 444),
                                                  Detalhe("000000000001001", "0000000012345", "", 2, 444),
                                                  Detalhe("000000000001002", "0000000012345", "", 3)},
                                      layout);
        ASSERT_TRUE(r.recusados.empty());
        ASSERT_EQ(r.itens.size(), 2u);
        EXPECT_EQ(r.itens[1].numero("SEQUENCIAL_TITULO_RECEBER"), 1002);
    }
    // A last line of 400 without its line end is whole; one of another width is a file cut short.
    const QString caminho = Escreve({Cabecalho(), Detalhe("000000000001001", "0000000012345", "", 2)});
    QFile f(caminho);
    ASSERT_TRUE(f.resize(f.size() - 2));
    const ImportadorRetorno longo = ImportadorCnab400(Membro(kTeste444));
    ImportacaoRetorno inteiro(*banco, LeRetorno(*banco, 1));
    inteiro.ArquivoImportado = caminho;
    inteiro.rgLayout = 2;
    ImportaRetorno(inteiro, longo);
    EXPECT_EQ(inteiro.itens.size(), 1u);
    ASSERT_TRUE(f.resize(f.size() - 1));
    ImportacaoRetorno cortado(*banco, LeRetorno(*banco, 1));
    cortado.ArquivoImportado = caminho;
    cortado.rgLayout = 2;
    EXPECT_THROW(ImportaRetorno(cortado, longo), platform::Error);
}

// A member whose file names another of its codes than the return's bank is read, its titles looked
// up by their own code within the return; a code none of the member's is refused.
TEST_F(RetornoCnab400, TheHeaderMayNameAnyOfTheMembersCodes)
{
    static const LinhaIndice outro = {"ex_outro", "para o Banco Outro", 107, 237, 237, 107, "para o Outro.", false};
    const QString detalhe = Detalhe("000000000001001", "0000000012345", "", 2);
    for (const char* codigo : {"107", "237"}) {
        ImportacaoRetorno r = Importa(outro, {Cabecalho(QString::fromLatin1(codigo)), detalhe});
        ASSERT_EQ(r.itens.size(), 1u) << codigo;
        EXPECT_EQ(r.itens[0].numero("SEQUENCIAL_TITULO_RECEBER"), 1001);
    }
    try {
        Importa(outro, {Cabecalho("033"), detalhe});
        ADD_FAILURE() << "accepted";
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.message(), QStringLiteral("O arquivo de retorno é do banco 033, e não de um dos bancos deste "
                                              "importador (107, 237)!"));
    }
}

// Every way a file is refused before an item is taken: an alert and a silent abort for what the
// member does not read, an error for a file of another bank or width; nothing staged.
TEST_F(RetornoCnab400, RefusesLayoutsItDoesNotReadAndFilesOfAnotherBankOrWidth)
{
    const QString geral = QStringLiteral("Layout não disponível para o Banco informado.");
    const QStringList bom = {Cabecalho(), Detalhe("000000000001001", "0000000012345", "", 2)};
    const struct {
        const LinhaIndice* membro;
        int layout;
        QStringList linhas;
        QString alerta; // the alert of a silent abort; empty: an Error with this text's start
        QString erro;
    } casos[] = {
        {&kTeste, 0, bom, QStringLiteral("Layout \"CNAB240\" não disponível para o Teste."), {}},
        {&kTeste, 2, bom, geral, {}},
        {&kTeste, 3, bom, geral, {}},
        {&kTeste, -1, bom, geral, {}},
        {&kTeste444, 3, bom, geral, {}},
        {&kTeste, 1, {Cabecalho("341"), bom[1]}, {}, QStringLiteral("O arquivo de retorno é do banco 341")},
        {&kTeste, 1, {Cabecalho(), bom[1] + u'X'}, {}, QStringLiteral("")},
        {&kTeste444, 1, {Cabecalho(), Detalhe("000000000001001", "0000000012345", "", 2, 445)}, {}, QStringLiteral("")},
        {&kTeste, 1, {bom[1]}, {}, QStringLiteral("O arquivo não é um retorno CNAB 400")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.membro->exportacao) + " " + std::to_string(c.layout) + " " + c.erro.toStdString());
        const qsizetype antes = ui.texts().size();
        if (!c.alerta.isEmpty()) {
            EXPECT_THROW(Importa(*c.membro, c.linhas, c.layout), platform::Abort);
            EXPECT_EQ(ui.texts().mid(antes), QStringList{c.alerta});
        } else {
            try {
                Importa(*c.membro, c.linhas, c.layout);
                ADD_FAILURE() << "accepted";
            } catch (const platform::Error& e) {
                EXPECT_TRUE(e.message().startsWith(c.erro)) << e.message().toStdString();
            }
        }
    }
}

// A record the member cannot read is refused with its line, the others still read; a file of no
// detail stages nothing (which the contract refuses, keeping the return's items).
TEST_F(RetornoCnab400, RefusesARecordWithLettersInAnAmountAndStagesNothingForAFileWithoutDetails)
{
    ImportacaoRetorno r = Importa(kTeste, {Cabecalho(), Detalhe("000000000001001", "00000000123A5", "", 2),
                                           Detalhe("000000000001002", "0000000012345", "", 3)});
    ASSERT_EQ(r.recusados.size(), 1u);
    EXPECT_EQ(r.recusados[0].linha, 2);
    EXPECT_TRUE(r.recusados[0].motivo.contains(QStringLiteral("VALOR_PAGO"))) << r.recusados[0].motivo.toStdString();
    EXPECT_EQ(r.itens.size(), 1u);

    ImportacaoRetorno vazio = Importa(kTeste, {Cabecalho(), Linha({{1, "9"}})});
    EXPECT_TRUE(vazio.itens.empty());
    EXPECT_TRUE(vazio.recusados.empty());
}

// Whatever refuses a file, through the contract, leaves the items the return had.
TEST_F(RetornoCnab400, ARefusedFileLeavesTheReturnsItemsAsTheyWere)
{
    const QString cabecalho = Cabecalho();
    const QString detalhe = Detalhe("000000000001001", "0000000012345", "", 2);
    const auto itens = [&] {
        return banco->scalar("SELECT count(*) FROM tulva_fin.arquivo_retorno WHERE sequencial_retorno = 1").toInt();
    };
    ASSERT_TRUE(Executa({cabecalho, detalhe, Detalhe("000000000001002", "0000000012345", "", 3)}).gravado);
    ASSERT_EQ(itens(), 2);

    EXPECT_THROW(Executa({cabecalho, detalhe}, 0), platform::Abort);
    EXPECT_THROW(Executa({cabecalho, detalhe}, 3), platform::Abort);
    EXPECT_THROW(Executa({cabecalho, Linha({{1, "9"}})}), platform::Error);  // no detail
    EXPECT_THROW(Executa({Cabecalho("341"), detalhe}), platform::Error);    // another bank
    const ResultadoImportacao letras = Executa({cabecalho, detalhe, Detalhe("000000000001002", "000000001234X", "", 3)});
    EXPECT_FALSE(letras.gravado);
    ASSERT_EQ(letras.recusados.size(), 1u);
    EXPECT_EQ(letras.recusados[0].linha, 3);
    EXPECT_EQ(itens(), 2);
}

// A member's fixture through the detail form, as every member's case runs: the items stored
// compared with their golden text; a file of another bank refused, the items already there kept.
class MembroPeloDetalhe : public test::CobConectada {
protected:
    void SetUp() override
    {
        CobConectada::SetUp();
        platform::setExportTable(kExportacoes);
    }
    void TearDown() override
    {
        platform::setExportTable({});
        CobConectada::TearDown();
    }
    QTemporaryDir dir;
};

TEST_F(MembroPeloDetalhe, StoresTheGoldenItemsOrRefusesTheFileKeepingTheItemsThere)
{
    const test::CasoMembro casos[] = {
        {"ex_teste", 237, 1, "teste.ret", "teste_cnab400.txt"},
        // Read from another bank's return, the file of a code of the member.
        {"ex_teste", 341, 1, "teste.ret", "teste_cnab400.txt"},
        {"ex_teste", 237, 1, "teste.ret", "", "Nome do arquivo fora do padrão para o Banco Teste.",
         "UPDATE tulva_fin.banco SET prefixo_retorno = 'XYZ', extensao_retorno = 'RET' WHERE codigo_banco = 237;"
         "UPDATE tulva_fin.conta_corrente SET valida_prefixo_ext_retorno = 1 WHERE sequencial_conta_corrente = 10"},
    };
    test::ConfereMembros(Banco(), dir.path(), casos);
}

} // namespace
