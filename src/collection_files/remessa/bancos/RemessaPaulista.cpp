// Banco Paulista (bank 611), CNAB 400: a detail per title and, when the title has a boleto, a
// message record "2" with the first five lines of its newest boleto's message. Every record after
// the header is numbered by the writer, the trailer carrying the count.
#include "collection_files/remessa/EscritorCnab400.h"
#include "platform/DatabaseError.h"

namespace tulva::cob::remessa {

namespace {

// The message of each title's newest boleto, by the title's key; a title without a boleto row
// is absent (an empty message is a boleto row too).
using Mensagens = QHash<qint64, QString>;

bool ComAvalista(const LinhaRegistro& l) { return Inteiro(l, QStringLiteral("IMPRIME_SACADOR_AVALISTA")) == 1; }

// The title's key, and whether it names a title at all.
qint64 ChaveTitulo(const LinhaRegistro& l) { return Inteiro(l, QStringLiteral("SEQUENCIAL_TITULO_RECEBER")); }
bool ComTitulo(const LinhaRegistro& l) { return ChaveTitulo(l) > 0; }

// The messages of the remittance's titles, in one statement: of each title its newest boleto row,
// by creation time and, of two made in the same second, the later key. A failing lookup refuses
// the file: a file sent without the messages the boletos carry is not the file asked for.
Mensagens MensagensDaRemessa(const GeracaoRemessa& g)
{
    QVariantList titulos;
    PercorreLinhas(*g.qryRemessaCNAB400, [&titulos](const LinhaRegistro& l) {
        if (ComTitulo(l)) titulos << ChaveTitulo(l);
    });
    Mensagens mensagens;
    if (titulos.isEmpty()) return mensagens;
    try {
        const platform::Result r = ConsultaDaRemessa(g, QStringLiteral(R"(
            SELECT DISTINCT ON (tt.sequencial_titulo_receber) tt.sequencial_titulo_receber, tt.mensagem_completa
              FROM tulva_fin.titulo_receber_boleto tt
             WHERE tt.sequencial_titulo_receber = ANY (CAST(:titulos AS numeric[]))
             ORDER BY tt.sequencial_titulo_receber, tt.data_criacao DESC, tt.id_titulo_receber_boleto DESC)"),
            {{QStringLiteral("titulos"), platform::arrayLiteral(titulos)}});
        for (int i = 0; i < r.rowCount(); ++i)
            mensagens.insert(r.value(i, 0).toLongLong(), r.isNull(i, 1) ? QString() : r.value(i, 1).toString());
    } catch (const platform::DatabaseError& erro) {
        throw RemessaRecusada(QStringLiteral("As mensagens dos boletos da remessa não puderam ser lidas: %1").arg(erro.message()));
    }
    return mensagens;
}

// The message cut into its lines, as the bank takes five of them: every line break ends a line,
// blank lines are dropped, each line trimmed (SeparaTexto at "*", so a "*" typed in the message
// is dropped too).
QStringList SeparaLinhasMensagem(QString mensagem)
{
    mensagem.replace(u'\r', u'*').replace(u'\n', u'*').replace(QStringLiteral("**"), QStringLiteral("*"));
    QStringList linhas;
    SeparaTexto(u'*', mensagem, linhas);
    return linhas.mid(0, 5);
}

// The row of a message record: the query's columns and the title's five lines as
// MENSAGEM_LINHA_1 ... MENSAGEM_LINHA_5 (empty past the message's last line).
LinhaRegistro ComMensagem(const LinhaRegistro& linha, const QStringList& linhas)
{
    LinhaRegistro comLinhas = linha;
    comLinhas.coluna = [daConsulta = linha.coluna, linhas](const QString& nome) {
        static const QString prefixo = QStringLiteral("MENSAGEM_LINHA_");
        if (nome.startsWith(prefixo)) return linhas.value(nome.mid(prefixo.size()).toInt() - 1);
        return daConsulta(nome);
    };
    return comLinhas;
}

const LayoutRegistro kHeader("0", {
    InicioHeaderCnab400(),
    {27,  40,  Forma::Zeros,   Col("CODIGO_EMPRESA_BANCO", Primeiros(14))},
    {41,  46,  Forma::Brancos, Vazio()},
    {47,  76,  Forma::Brancos, NomeEmpresaOuBanco()},
    {77,  79,  Forma::Igual,   Fixo("611")},
    {80,  94,  Forma::Igual,   Fixo("Banco Paulista ")},
    {95,  100, Forma::Zeros,   Col("DATA_REMESSA")},
    {101, 394, Forma::Brancos, Vazio()},
    {395, 400, Forma::Igual,   Fixo("000001")},
});

// The company's own number: the last 8 digits of the account's sequence and the last 13 of the
// title's, as SEU_NUMERO holds them (10 and 15 digits).
QString SeuNumero(const LinhaRegistro& l)
{
    const QString seuNumero = l.coluna(QStringLiteral("SEU_NUMERO"));
    return seuNumero.mid(2, 8) + seuNumero.mid(12, 13);
}

const LayoutRegistro kDetalhe = LayoutRegistro("1", {
    {1,   1,   Forma::Igual,   Fixo("1")},
    {2,   17,  Forma::Brancos, Vazio()},
    {18,  31,  Forma::Zeros,   Col("CODIGO_EMPRESA_BANCO", Primeiros(14))},
    {32,  37,  Forma::Brancos, Vazio()},
    {38,  58,  Forma::Brancos, Calc(SeuNumero, Primeiros(21) | kMaiusculas), "SEU_NUMERO"},
    {59,  70,  Forma::Zeros,   Col("NOSSO_NUMERO_BRADESCO", Primeiros(12) | kMaiusculas)},
    {71,  80,  Forma::Zeros,   Col("IDENTIFICACAO_EMPRESA_COBRANCA")},
    {81,  88,  Forma::Brancos, Vazio()},
    // The discount's date and value, here and again at 174-192.
    {89,  94,  Forma::Zeros,   Col("DATA_DESCONTO")},
    {95,  107, Forma::Zeros,   Col("VALOR_DESCONTO")},
    {108, 108, Forma::Brancos, Col("CARTEIRA_REMESSA", Primeiros(1))},
    {109, 110, Forma::Zeros,   Col("CODIGO_INSTRUCAO_COBRANCA", Primeiros(2))},
    {111, 120, Forma::Zeros,   Col("NUMERO_TITULO")},
    {121, 126, Forma::Zeros,   Col("DATA_VENCIMENTO")},
    {127, 139, Forma::Zeros,   Col("VALOR")},
    {140, 146, Forma::Zeros,   Vazio()},
    {147, 147, Forma::Brancos, Vazio()},
    {148, 149, Forma::Igual,   Fixo("01")},
    {150, 150, Forma::Igual,   AceitePelaInicial(), "ACEITE_COBRANCA"},
    {151, 156, Forma::Zeros,   Col("DATA_EMISSAO")},
    {157, 158, Forma::Zeros,   Col("INSTRUCAO_1")},
    {159, 160, Forma::Zeros,   Col("INSTRUCAO_2")},
    // The daily interest's 13 digits whole: a "0", then the amount without its first digit.
    {161, 161, Forma::Igual,   Fixo("0")},
    {162, 173, Forma::Zeros,   DoSegundoDigito("VALOR_MORA_DIARIA"), "VALOR_MORA_DIARIA"},
    {174, 179, Forma::Zeros,   Col("DATA_DESCONTO")},
    {180, 192, Forma::Zeros,   Col("VALOR_DESCONTO")},
    {193, 205, Forma::Zeros,   Vazio()},
    {206, 218, Forma::Zeros,   Col("VALOR_ABATIMENTO")},
    {219, 351, Forma::Brancos, Vazio()},   // the payer: SacadoCnab400(NomeSacado::Quarenta), no district
    {352, 391, Forma::Brancos, Se(ComAvalista, Col("SACADOR_AVALISTA", Primeiros(40) | kNome), Vazio())},
    {392, 393, Forma::Brancos, Vazio()},
    {394, 394, Forma::Igual,   Fixo("0")},
    {395, 400, Forma::Zeros,   Sequencia()},
}).trocando(SacadoCnab400(NomeSacado::Quarenta)).trocando({
    {315, 326, Forma::Brancos, Vazio()},
});

// The message record: five lines of 69 characters, each followed by "3", an empty one too.
const LayoutRegistro kMensagem("2", {
    {1,   1,   Forma::Igual,   Fixo("2")},
    {2,   2,   Forma::Igual,   Fixo("1")},
    {3,   17,  Forma::Brancos, Vazio()},
    {18,  31,  Forma::Zeros,   Col("CODIGO_EMPRESA_BANCO", Primeiros(14))},
    {32,  37,  Forma::Brancos, Vazio()},
    {38,  106, Forma::Brancos, Col("MENSAGEM_LINHA_1", Primeiros(69) | kSemAcentos)},
    {107, 107, Forma::Igual,   Fixo("3")},
    {108, 176, Forma::Brancos, Col("MENSAGEM_LINHA_2", Primeiros(69) | kSemAcentos)},
    {177, 177, Forma::Igual,   Fixo("3")},
    {178, 246, Forma::Brancos, Col("MENSAGEM_LINHA_3", Primeiros(69) | kSemAcentos)},
    {247, 247, Forma::Igual,   Fixo("3")},
    {248, 316, Forma::Brancos, Col("MENSAGEM_LINHA_4", Primeiros(69) | kSemAcentos)},
    {317, 317, Forma::Igual,   Fixo("3")},
    {318, 386, Forma::Brancos, Col("MENSAGEM_LINHA_5", Primeiros(69) | kSemAcentos)},
    {387, 387, Forma::Igual,   Fixo("3")},
    {388, 394, Forma::Brancos, Vazio()},
    {395, 400, Forma::Zeros,   Sequencia()},
});

} // namespace

void gera_remessa_cobranca_paulista(const GeracaoRemessa& g)
{
    TestaLayout(g, QStringLiteral("o Banco Paulista"));
    const Mensagens mensagens = MensagensDaRemessa(g);
    GravaCnab400(g.nome_arquivo, *g.qryRemessaCNAB400, kHeader,
                 [&mensagens](ArquivoBanco& arquivo, const LinhaRegistro& linha) {
                     arquivo.grava(kDetalhe, linha);
                     const auto mensagem = mensagens.constFind(ChaveTitulo(linha));
                     if (ComTitulo(linha) && mensagem != mensagens.cend())
                         arquivo.grava(kMensagem, ComMensagem(linha, SeparaLinhasMensagem(*mensagem)));
                 },
                 TrailerCnab400(ContagemTrailer::Sequencia));
}

} // namespace tulva::cob::remessa
