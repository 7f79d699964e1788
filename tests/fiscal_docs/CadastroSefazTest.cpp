// The registry answer's readers as tables: the literal tag reader, the entities, the error reply
// and the walks of "111" and "112" on answers of the published form.
#include "fiscal_docs/lookups/CadastroSefaz.h"
#include "host/ServicoEmissaoLocal.h"

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::fiscal_docs::lookups;

namespace {

QString Resposta111(const QString& csit)
{
    return host::ServicoEmissaoLocal::Fixture(QStringLiteral("conscad_111.xml"))
        .replace(QStringLiteral("{cnpj}"), QStringLiteral("12345678000190"))
        .replace(QStringLiteral("{uf}"), QStringLiteral("SP"))
        .replace(QStringLiteral("{csit}"), csit);
}

QString Resposta112(const char* csit1, const char* csit2, const char* csit3)
{
    return host::ServicoEmissaoLocal::Fixture(QStringLiteral("conscad_112.xml"))
        .replace(QStringLiteral("{csit1}"), QLatin1String(csit1))
        .replace(QStringLiteral("{csit2}"), QLatin1String(csit2))
        .replace(QStringLiteral("{csit3}"), QLatin1String(csit3));
}

// What the query reads before the walk: the answer, its status and reason, the first infCad.
TXMLCadastro Lido(const QString& resposta, const CidadePorCodigo& cidade = {})
{
    TXMLCadastro c;
    c.XML = resposta;
    c.SituacaoRetorno = GetValueTag(QStringLiteral("cStat"), resposta);
    c.MotivoRetorno = GetValueTag(QStringLiteral("xMotivo"), resposta);
    PreencheCadastro(resposta, c, cidade);
    return c;
}

// Campo Grande's neighbour of the second block, as TULVA_FIN.CIDADE would name it.
QString Cidades(const QString& codigo, const QString& uf)
{
    return codigo == u"5003702" && uf == u"MS" ? QStringLiteral("Dourados") : QString();
}

} // namespace

TEST(CadastroSefaz, GetValueTagIsLiteral)
{
    const struct {
        const char* tag;
        const char* xml;
        const char* esperado;
    } casos[] = {
        {"cStat", "<a><cStat>111</cStat></a>", "111"},
        {"cStat", "<cStat>111</cStat><cStat>112</cStat>", "111"},           // the first pair
        {"cStat", "<cStat>111", ""},                                        // no closing tag
        {"cStat", "<cStat/>", ""},
        {"cStat", "<cStat versao=\"1\">111</cStat>", ""},                    // attributes are not read
        {"cStat", "<nfe:cStat>111</nfe:cStat>", ""},                         // nor prefixes
        {"CNPJ", "<CNPJ>1</CNPJ><infCad><CNPJ>2</CNPJ></infCad>", "1"},
        {"infCad", "<infCad><IE>1</IE></infCad><infCad><IE>2</IE></infCad>", "<IE>1</IE>"},
        {"x", "</x><x>a</x>", ""},                                          // the first closing comes first
        {"cstat", "<cStat>111</cStat>", ""},                                // case matters
    };
    for (const auto& c : casos)
        EXPECT_EQ(GetValueTag(QLatin1String(c.tag), QString::fromUtf8(c.xml)), QString::fromUtf8(c.esperado)) << c.xml;
    EXPECT_TRUE(FindString(QStringLiteral("EXCEPTION"), QStringLiteral("x EXCEPTION y")));
    EXPECT_FALSE(FindString(QStringLiteral("EXCEPTION"), QStringLiteral("x Exception y")));
}

TEST(CadastroSefaz, EntitiesAreDecoded)
{
    const struct {
        const char* entrada;
        const char* esperado;
    } casos[] = {
        {"S&amp;A &lt;b&gt; &quot;x&quot; &apos;y&apos;", "S&A <b> \"x\" 'y'"},
        {"S&atilde;o Jo&atilde;o &Ccedil;&Aacute;", "São João ÇÁ"},
        {"&#227;&#xE9;&#X41;", "ãéA"},
        {"a &amp;amp; b", "a &amp; b"},  // once
        {"&desconhecida; &amp &#; &#xZZ;", "&desconhecida; &amp &#; &#xZZ;"},
        {"R&D", "R&D"},
        {"n&ordm; 5", "nº 5"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(DecodificaEntidades(QString::fromUtf8(c.entrada)), QString::fromUtf8(c.esperado)) << c.entrada;
}

TEST(CadastroSefaz, ErrorReplyGivesItsReason)
{
    EXPECT_TRUE(RespostaDeErro(QStringLiteral("EspdManNFeException|Certificado vencido;")));
    EXPECT_TRUE(RespostaDeErro(QStringLiteral("EXCEPTION|1|x")));
    EXPECT_FALSE(RespostaDeErro(QStringLiteral("exception|1|x")));
    const struct {
        const char* resposta;
        const char* motivo;
    } casos[] = {
        {"EspdManNFeException|Certificado vencido;", "Certificado vencido"},
        {"EXCEPTION|Acesso negado;Exception", "Acesso negado"},
        // A word taken out may join its neighbours into another: removed until none is left.
        {"EXCEEXCEPTIONPTION|Acesso negado", "Acesso negado"},
        {"EXCE|PTION;Acesso negado", "Acesso negado"},
        {"EspdManNFeExcepEXCEPTIONtion|Falha", "Falha"},
        {"EXEXCEPTIONCEPTIONEXCEPTION", ""},
    };
    for (const auto& c : casos) EXPECT_EQ(MotivoDeErro(QString::fromLatin1(c.resposta)), QString::fromLatin1(c.motivo)) << c.resposta;
}

TEST(CadastroSefaz, PostalCodeHyphen)
{
    EXPECT_EQ(InsereHifenCep(QStringLiteral("01310100")), "01310-100");
    EXPECT_EQ(InsereHifenCep(QStringLiteral("79826-000")), "79826--000"); // as received, as the walk of "112" does
    EXPECT_EQ(InsereHifenCep(QStringLiteral("12345")), "12345");
    EXPECT_EQ(InsereHifenCep(QString()), "");
}

TEST(CadastroSefaz, OneRegistrationBySituation)
{
    for (const auto& [csit, resultado] : {std::pair{"1", 0}, {"0", 1}, {"2", 1}, {"", 1}}) {
        const AnaliseCadastro a = AnalisaRetornoCadastro(Lido(Resposta111(QLatin1String(csit))), {}, {});
        EXPECT_EQ(a.resultado, resultado) << csit;
        EXPECT_EQ(a.cadastro.SituacaoRetorno, "111");
        EXPECT_EQ(a.cadastro.MotivoRetorno, "Consulta cadastro com uma ocorrência");
        EXPECT_EQ(a.cadastro.Nome, "Ferragens S&A Ltda");
        EXPECT_EQ(a.cadastro.Fantasia, "Ferragens \"Central\"");
        EXPECT_EQ(a.cadastro.IE, "110042490114");
        EXPECT_EQ(a.cadastro.CNPJ, "12345678000190");
        EXPECT_EQ(a.cadastro.Endereco, "Rua das Flores, Sala 2");
        EXPECT_EQ(a.cadastro.Numero, "120");
        EXPECT_EQ(a.cadastro.Bairro, "Centro");
        EXPECT_EQ(a.cadastro.Cidade, "São Paulo");
        EXPECT_EQ(a.cadastro.CEP, "01310-100");
        EXPECT_EQ(a.cadastro.UF, "SP");
        EXPECT_EQ(a.cadastro.RegimeApuracao, "NORMAL - REGIME PERIÓDICO DE APURAÇÃO");
        EXPECT_EQ(a.cadastro.CNAE, "4744001");
        EXPECT_EQ(a.enderecoRegistro, "Rua das Flores, Sala 2 120 Centro São Paulo-SP");
    }
}

TEST(CadastroSefaz, CityFromTheMunicipalityCode)
{
    const struct {
        const char* xMun; // replaces São Paulo; nullptr drops the element
        const char* cidade;
    } casos[] = {
        {"-", "Capital"},
        {"", "Capital"},
        {nullptr, "Capital"},
        {"Sao Paulo", "Sao Paulo"},
    };
    const CidadePorCodigo capital = [](const QString& codigo, const QString& uf) {
        return codigo == u"3550308" && uf == u"SP" ? QStringLiteral("Capital") : QString();
    };
    for (const auto& c : casos) {
        QString resposta = Resposta111(QStringLiteral("1"));
        resposta.replace(QStringLiteral("<xMun>São Paulo</xMun>"),
                         c.xMun ? QStringLiteral("<xMun>%1</xMun>").arg(QLatin1String(c.xMun)) : QString());
        EXPECT_EQ(AnalisaRetornoCadastro(Lido(resposta, capital), {}, capital).cadastro.Cidade, QLatin1String(c.cidade)) << c.xMun;
    }
    // No such municipality in that UF: the city stays empty.
    QString traco = Resposta111(QStringLiteral("1")).replace(QStringLiteral("<xMun>São Paulo</xMun>"), QStringLiteral("<xMun>-</xMun>"));
    EXPECT_EQ(Lido(traco, Cidades).Cidade, "");
}

TEST(CadastroSefaz, SeveralRegistrationsWalk)
{
    const struct {
        const char* csit[3];
        const char* ieCliente;
        int resultado;
        const char* nome;
        const char* cidade;
        const char* cep;
    } casos[] = {
        {{"0", "1", "0"}, "", 0, "Segunda Filial", "Dourados", "79826-000"},            // the enabled second
        {{"0", "0", "0"}, "999", 1, "Terceira Filial", "Três Lagoas", "79601-000"},      // none: the last
        {{"0", "1", "1"}, "283000011", 1, "Primeira Filial", "Campo Grande", "79002-000"}, // the customer's own, not enabled
        {{"1", "1", "1"}, "283000033", 0, "Primeira Filial", "Campo Grande", "79002-000"}, // the first stop wins
        {{"0", "0", "0"}, "", 1, "Terceira Filial", "Três Lagoas", "79601-000"},        // no registration of its own
    };
    for (const auto& c : casos) {
        const QString resposta = Resposta112(c.csit[0], c.csit[1], c.csit[2]);
        const AnaliseCadastro a = AnalisaRetornoCadastro(Lido(resposta, Cidades), QLatin1String(c.ieCliente), Cidades);
        EXPECT_EQ(a.resultado, c.resultado) << c.nome;
        EXPECT_EQ(a.cadastro.Nome, QLatin1String(c.nome));
        EXPECT_EQ(a.cadastro.Cidade, QString::fromUtf8(c.cidade));
        EXPECT_EQ(a.cadastro.CEP, QLatin1String(c.cep));
        EXPECT_EQ(a.cadastro.SituacaoRetorno, "112");
        EXPECT_EQ(a.cadastro.XML, resposta);
    }
    // A block without an address keeps the one before it; the name is the block's own.
    QString semEndereco = Resposta112("0", "0", "0");
    const qsizetype inicio = semEndereco.lastIndexOf(QStringLiteral("<ender>"));
    semEndereco.remove(inicio, semEndereco.indexOf(QStringLiteral("</ender>"), inicio) + 8 - inicio);
    const AnaliseCadastro a = AnalisaRetornoCadastro(Lido(semEndereco, Cidades), {}, Cidades);
    EXPECT_EQ(a.cadastro.Nome, "Terceira Filial");
    EXPECT_EQ(a.cadastro.Endereco, "Rua Marechal Rondon");
    EXPECT_EQ(a.enderecoRegistro, "Rua Marechal Rondon 22 Vila Planalto Dourados-MS");
}

TEST(CadastroSefaz, OtherAnswersGiveNoUsableResult)
{
    // "112" without any registration, another status, no status at all.
    for (const QString& resposta : {Resposta112("1", "1", "1").replace(QStringLiteral("infCad"), QStringLiteral("infX")),
                                    Resposta111(QStringLiteral("1")).replace(QStringLiteral(">111<"), QStringLiteral(">259<")),
                                    QStringLiteral("<retConsCad/>")}) {
        const AnaliseCadastro a = AnalisaRetornoCadastro(Lido(resposta), {}, {});
        EXPECT_EQ(a.resultado, kSemResposta);
        EXPECT_TRUE(a.cadastro.Nome.isEmpty() && a.cadastro.CEP.isEmpty() && a.enderecoRegistro.isEmpty());
        EXPECT_EQ(a.cadastro.XML, resposta);
    }
}
