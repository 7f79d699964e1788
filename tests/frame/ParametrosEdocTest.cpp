// The connection to the emission server's document manager from a login's settings: every
// missing setting's line in order, the error naming the CNPJ, and the request of a complete login.
#include "frame/ParametrosEdoc.h"
#include "platform/Error.h"

#include <gtest/gtest.h>

using namespace tulva;
using namespace Qt::StringLiterals;

namespace {

// Baseline for the cases: the six checked settings and the CNPJ are filled, so a case that clears
// one setting expects that setting's line alone. The tests below compare against these values as
// literals, so a change here has to be repeated there.
frame::ParametrosEdoc Completos()
{
    frame::ParametrosEdoc p;
    p.host = u"edoc.frigorifico.local"_s;
    p.porta = u"8443"_s;
    p.grupo = u"MATRIZ"_s;
    p.usuario = u"entrada"_s;
    p.senha = u"s3nh@ &+"_s;
    p.delimitador = u";"_s;
    p.cnpj = u"22810000000181"_s;
    return p;
}

// The lines written and the error raised (empty when none was).
struct Resultado {
    // Filled by the callback in the order of its calls, so comparing the whole list also checks
    // the order of the lines.
    QStringList linhas;
    QString erro;
    // Stays empty when ConectaEDoc throws, because the assignment is then never reached.
    std::optional<frame::ConexaoEdoc> conexao;
};
// Turns both outcomes, a connection or an error, into one value the tests can compare. Lines
// written before a throw are kept, since the callback appends to r, which lives outside the try
// block. An exception of another type is not caught here and fails the test.
Resultado Conecta(const frame::ParametrosEdoc& p)
{
    Resultado r;
    try {
        r.conexao = frame::ConectaEDoc(p, [&r](const QString& l) { r.linhas << l; });
    } catch (const platform::Error& e) {
        r.erro = e.message();
    }
    return r;
}

const QString kHost = u"Atenção! Host não configurado!"_s;
const QString kPorta = u"Atenção! Porta não configurada!"_s;
const QString kGrupo = u"Atenção! Grupo não configurado!"_s;
const QString kUsuario = u"Atenção! Usuario não configurado!"_s;
const QString kSenha = u"Atenção! Senha não configurada!"_s;
const QString kDelimitador = u"Atenção! Delimitador não configurado!"_s;

} // namespace

TEST(ConectaEDoc, EveryMissingSettingIsWrittenInOrderAndTheErrorNamesTheCnpj)
{
    const struct {
        const char* caso;
        // A plain function pointer, so the lambdas of the table may not capture: whatever a case
        // needs must come from its argument, as the CNPJ does in "all six".
        void (*muda)(frame::ParametrosEdoc&);
        QStringList linhas;
    } casos[] = {
        {"host", [](frame::ParametrosEdoc& p) { p.host.clear(); }, {kHost}},
        {"port", [](frame::ParametrosEdoc& p) { p.porta.clear(); }, {kPorta}},
        {"group", [](frame::ParametrosEdoc& p) { p.grupo.clear(); }, {kGrupo}},
        {"user", [](frame::ParametrosEdoc& p) { p.usuario.clear(); }, {kUsuario}},
        {"password", [](frame::ParametrosEdoc& p) { p.senha.clear(); }, {kSenha}},
        {"delimiter", [](frame::ParametrosEdoc& p) { p.delimitador.clear(); }, {kDelimitador}},
        // A blank value reaches no server: as missing as an empty one.
        {"blank host and password", [](frame::ParametrosEdoc& p) { p.host = u"  "_s; p.senha = u"\t"_s; }, {kHost, kSenha}},
        {"port and delimiter, the others kept", [](frame::ParametrosEdoc& p) { p.porta = u" "_s; p.delimitador.clear(); },
         {kPorta, kDelimitador}},
        {"all six",
         [](frame::ParametrosEdoc& p) {
             // Saved before the reset because the error text must still name the CNPJ when all six
             // settings are gone.
             const QString cnpj = p.cnpj;
             p = {};
             p.cnpj = cnpj;
         },
         {kHost, kPorta, kGrupo, kUsuario, kSenha, kDelimitador}},
    };
    for (const auto& c : casos) {
        // Built anew for each case, so one case's cleared settings do not leak into the next.
        frame::ParametrosEdoc p = Completos();
        c.muda(p);
        const Resultado r = Conecta(p);
        EXPECT_EQ(r.linhas, c.linhas) << c.caso;
        // The raised text is the same whichever setting is missing: the "port" case writes kPorta
        // but still raises this message. The lines tell which setting it was.
        EXPECT_EQ(r.erro, u"Atenção! Host não configurado para CNPJ 22810000000181"_s) << c.caso;
        EXPECT_FALSE(r.conexao) << c.caso;
        EXPECT_FALSE(r.erro.contains(u"s3nh@"_s) || r.linhas.join(u' ').contains(u"s3nh@"_s)) << c.caso;
    }

    // The check itself keeps its two answers over the same list: the first missing one, or the last.
    frame::ParametrosEdoc p = Completos();
    // Two gaps are needed here: with a single one missing, Primeira and Ultima would give the same
    // text and the test could not tell them apart.
    p.grupo.clear();
    p.senha.clear();
    EXPECT_EQ(frame::ParametrosFaltantes(p), (QStringList{kGrupo, kSenha}));
    // Gives the message raised, or an empty string when nothing was thrown, which then fails the
    // comparison with the expected text.
    const auto mensagem = [&p](frame::FaltaParametro f) {
        try {
            frame::ConfereParametrosEdoc(p, f);
        } catch (const platform::Error& e) {
            return e.message();
        }
        return QString();
    };
    EXPECT_EQ(mensagem(frame::FaltaParametro::Primeira), kGrupo);
    EXPECT_EQ(mensagem(frame::FaltaParametro::Ultima), kSenha);
    EXPECT_TRUE(frame::ParametrosFaltantes(Completos()).isEmpty());
}

TEST(ConectaEDoc, ACompleteLoginGivesTheAddressTheLoginAndTheDelimiter)
{
    const struct {
        const char* host;
        bool https;
        const char* endereco;
    } casos[] = {
        {"edoc.frigorifico.local", false, "http://edoc.frigorifico.local:8443"},
        {"edoc.frigorifico.local", true, "https://edoc.frigorifico.local:8443"},
        // A host stored with its own scheme is used as stored, whatever EDOC_HTTPS says.
        {"http://edoc.frigorifico.local", true, "http://edoc.frigorifico.local:8443"},
        {"HTTPS://edoc.frigorifico.local", false, "HTTPS://edoc.frigorifico.local:8443"},
    };
    for (const auto& c : casos) {
        frame::ParametrosEdoc p = Completos();
        // Only the host and the HTTPS flag vary; the port stays 8443 and is appended in every
        // case, also after a host that brings its own scheme.
        p.host = QString::fromLatin1(c.host);
        p.https = c.https;
        const Resultado r = Conecta(p);
        // Must stop the test here, since the lines below dereference the connection; the error
        // text is printed to show why there is none.
        ASSERT_TRUE(r.conexao) << c.host << " " << r.erro.toStdString();
        EXPECT_TRUE(r.linhas.isEmpty()) << c.host;
        EXPECT_EQ(r.conexao->endereco, QString::fromLatin1(c.endereco)) << c.host;
    }

    const Resultado r = Conecta(Completos());
    ASSERT_TRUE(r.conexao);
    EXPECT_EQ(r.conexao->delimitador, u";"_s);
    EXPECT_EQ(r.conexao->cnpj(), u"22810000000181"_s);
    // The space in the value checks the query's encoding: "S P" has to arrive as S%20P.
    const platform::HttpRequest pedido = r.conexao->pedido(u"/ManagerAPIWeb/nfe/conscad"_s, {{u"UF"_s, u"S P"_s}}, 12000);
    EXPECT_EQ(pedido.url, u"http://edoc.frigorifico.local:8443/ManagerAPIWeb/nfe/conscad?UF=S%20P"_s);
    EXPECT_EQ(pedido.headers, (platform::HttpHeaders{{"encode", "true"}, {"cnpj", "22810000000181"}, {"grupo", "MATRIZ"}}));
    EXPECT_EQ(pedido.user, u"entrada"_s);
    EXPECT_EQ(pedido.password, u"s3nh@ &+"_s) << "the password travels only in the basic authentication";
    EXPECT_EQ(pedido.timeoutMs, 12000);
    // Compared with the function's own result, so the test holds wherever the certificate file
    // lies.
    EXPECT_EQ(pedido.caFile, frame::CertificadosManager());
}
