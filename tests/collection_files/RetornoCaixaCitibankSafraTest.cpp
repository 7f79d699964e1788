// The importers of Caixa, Citibank and BIC, Prosper, Unibanco and Rural, and Safra: each member's
// fixture imported through the detail form against its golden text, the refusals of its own, the
// columns the golden texts leave out, and every member's reason rule over a table of cases.
#include "collection_files/retorno/ProcessaRetorno.h"
#include "collection_files/retorno/RetornoCnab400.h"
#include "platform/Exports.h"
#include "tulvacob/Rotinas.h"
#include "CobTestSupport.h"
#include "RetornoGolden.h"
#include "RetornoSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

using namespace tulva;
using namespace tulva::cob::retorno;

namespace {

class RetornoCaixaCitibankSafra : public test::ImportadoresPeloDetalhe {
protected:
    // One value of the only row of a query, as text.
    static QString Valor(const char* sql) { return Banco().scalar(QString::fromUtf8(sql)).toString(); }

    QTemporaryDir dir;
};

const char* const kCaucionada =
    "UPDATE tulva_fin.conta_corrente SET cobranca_caucionada = 1 WHERE sequencial_conta_corrente = 10";

// Each fixture holds a settled title, other occurrences with their reasons, a title the database
// does not have and the member's own rules (see each golden text); Citibank's key of another
// company's title reads 0 with the remark.
TEST_F(RetornoCaixaCitibankSafra, EachMemberStoresItsGoldenItems)
{
    const test::CasoMembro casos[] = {
        {"ex_importa_retorno_cobranca_caixa", 104, 1, "caixa.ret", "caixa.txt"},
        {"ex_importa_retorno_cobranca_caixav2", 104, 1, "caixav2.ret", "caixa.txt"},
        {"ex_importa_retorno_cobranca_citibank", 745, 1, "citibank.ret", "citibank.txt"},
        // Pledged collection is credited on the occurrence's date.
        {"ex_importa_retorno_cobranca_citibank", 745, 1, "citibank.ret", "citibank_caucionada.txt", {}, kCaucionada},
        {"ex_importa_retorno_cobranca_bic", 320, 1, "bic.ret", "bic.txt"},
        {"ex_importa_retorno_cobranca_bic", 320, 1, "bic.ret", "bic_caucionada.txt", {}, kCaucionada},
        {"ex_importa_retorno_cobranca_prosper", 638, 1, "prosper.ret", "prosper.txt"},
        {"ex_importa_retorno_cobranca_unibanco", 409, 1, "unibanco.ret", "unibanco.txt"},
        {"ex_importa_retorno_cobranca_rural", 453, 1, "rural.ret", "rural.txt"},
        {"ex_importa_retorno_cobranca_safra", 422, 1, "safra.ret", "safra.txt"},
        {"ex_importa_retorno_cobranca_safrav1", 422, 1, "safra.ret", "safra.txt"},
    };
    test::ConfereMembros(Banco(), dir.path(), casos);
}

// Caixa's account is its header's: a file of two headers, or of none, is refused. Beside them, one
// row for each layout index a member does not read and for a file of another bank or width. The
// items already there stay.
TEST_F(RetornoCaixaCitibankSafra, RefusesTheFilesItCannotReadKeepingTheItemsThere)
{
    const test::CasoMembro casos[] = {
        {"ex_importa_retorno_cobranca_caixa", 104, 1, "caixa_dois_cabecalhos.ret", "",
         "O arquivo não é um retorno CNAB 400: a linha 3 é um segundo cabeçalho."},
        {"ex_importa_retorno_cobranca_caixa", 104, 1, "caixa_sem_cabecalho.ret", "",
         "O arquivo não é um retorno CNAB 400: a primeira linha não é o cabeçalho do arquivo."},
        {"ex_importa_retorno_cobranca_caixav2", 104, 0, "caixav2.ret", "",
         "Layout \"CNAB240\" não disponível para o banco Caixa."},
        {"ex_importa_retorno_cobranca_citibank", 745, 2, "citibank.ret", "",
         "Layout não disponível para o Banco informado."},
        {"ex_importa_retorno_cobranca_safra", 422, 3, "safra.ret", "", "Layout não disponível para o Banco informado."},
        {"ex_importa_retorno_cobranca_bic", 320, 1, "bic_outro_banco.ret", "",
         "O arquivo de retorno é do banco 745, e não de um dos bancos deste importador (320)!"},
        {"ex_importa_retorno_cobranca_rural", 453, 1, "rural_largo.ret", "",
         "O arquivo de retorno não está no layout esperado: a linha 2 tem 401 caracteres"},
        {"ex_importa_retorno_cobranca_unibanco", 409, 1, "unibanco.ret", "",
         "Nome do arquivo fora do padrão para o Banco Unibanco.\rVerifique os prefixos e extensões de retorno, "
         "cadastrados no Banco.",
         "UPDATE tulva_fin.banco SET prefixo_retorno = 'XYZ', extensao_retorno = 'RET' WHERE codigo_banco = 409;"
         "UPDATE tulva_fin.conta_corrente SET valida_prefixo_ext_retorno = 1 WHERE sequencial_conta_corrente = 10"},
    };
    test::ConfereMembros(Banco(), dir.path(), casos);
}

// What the golden texts leave out: the operation's date of Caixa's and Safra's versions, the
// company's code at the bank that Citibank, BIC and Prosper keep and Unibanco does not.
TEST_F(RetornoCaixaCitibankSafra, FillsTheOperationDateAndTheCompanysCodeOnlyWhereTheLayoutSays)
{
    const struct {
        test::CasoMembro caso;
        const char* consulta;
        const char* esperado;
    } casos[] = {
        {{"ex_importa_retorno_cobranca_caixav2", 104, 1, "caixav2.ret", "caixa.txt"},
         "SELECT count(*) FILTER (WHERE data_operacao IS NOT DISTINCT FROM data_movimento) || '/' || count(*) "
         "FROM tulva_fin.arquivo_retorno",
         "5/5"},
        {{"ex_importa_retorno_cobranca_caixa", 104, 1, "caixa.ret", "caixa.txt"},
         "SELECT count(data_operacao) FROM tulva_fin.arquivo_retorno", "0"},
        {{"ex_importa_retorno_cobranca_safrav1", 422, 1, "safra.ret", "safra.txt"},
         "SELECT count(*) FILTER (WHERE data_operacao = data_movimento) || '/' || count(*) "
         "FROM tulva_fin.arquivo_retorno",
         "6/6"},
        {{"ex_importa_retorno_cobranca_safra", 422, 1, "safra.ret", "safra.txt"},
         "SELECT count(data_operacao) FROM tulva_fin.arquivo_retorno", "0"},
        {{"ex_importa_retorno_cobranca_citibank", 745, 1, "citibank.ret", "citibank.txt"},
         "SELECT string_agg(DISTINCT codigo_empresa_banco::text, ',') FROM tulva_fin.arquivo_retorno", "12345678"},
        {{"ex_importa_retorno_cobranca_bic", 320, 1, "bic.ret", "bic.txt"},
         "SELECT string_agg(DISTINCT codigo_empresa_banco::text, ',') FROM tulva_fin.arquivo_retorno", "54321"},
        {{"ex_importa_retorno_cobranca_prosper", 638, 1, "prosper.ret", "prosper.txt"},
         "SELECT string_agg(DISTINCT codigo_empresa_banco::text, ',') FROM tulva_fin.arquivo_retorno", "12345"},
        {{"ex_importa_retorno_cobranca_unibanco", 409, 1, "unibanco.ret", "unibanco.txt"},
         "SELECT count(codigo_empresa_banco) FROM tulva_fin.arquivo_retorno", "0"},
    };
    for (const auto& c : casos) {
        test::ConfereMembros(Banco(), dir.path(), {&c.caso, 1});
        EXPECT_EQ(Valor(c.consulta), QString::fromUtf8(c.esperado)) << c.caso.exportacao;
    }
}

// A Citibank key naming another company's title is not taken: the item reads 0 with the remark,
// and processing refuses it, leaving that title as it was.
TEST_F(RetornoCaixaCitibankSafra, CitibanksKeyOfAnotherCompanysTitleIsNotTaken)
{
    const test::CasoMembro caso = {"ex_importa_retorno_cobranca_citibank", 745, 1, "citibank.ret", "citibank.txt"};
    test::ConfereMembros(Banco(), dir.path(), {&caso, 1});
    EXPECT_EQ(Valor("SELECT sequencial_titulo_receber || '|' || obs_importacao FROM tulva_fin.arquivo_retorno "
                    "WHERE linha = 7"),
              QStringLiteral("0|Chave Tít(2001) não pertence ao banco, conta e empresa do retorno!"));
    const ResultadoProcessamento p =
        ProcessaRetorno(Banco(), 1, RespostasProcessamento{.processar = true, .continuarComBaixados = true});
    // The run is refused and the item marked rejected with its error; nothing of the title moves.
    EXPECT_TRUE(p.executado);
    EXPECT_FALSE(p.confirmado);
    ASSERT_FALSE(p.erros.empty());
    EXPECT_EQ(p.erros[0].linha, 7);
    EXPECT_TRUE(p.erros[0].mensagem.startsWith(u"Chave Tít(2001) não pertence")) << p.erros[0].mensagem.toStdString();
    EXPECT_EQ(Valor("SELECT rejeitado FROM tulva_fin.arquivo_retorno WHERE linha = 7"), "1");
    EXPECT_EQ(Valor("SELECT count(*) FROM tulva_fin.recebimento_titulo WHERE sequencial_titulo_receber = 2001"), "0");
    EXPECT_EQ(Valor("SELECT data_baixa IS NULL FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = 2001"),
              "true");
}

// Citibank's records name their titles by the key alone: a key that names no title leaves the
// item without one, even when a title of the bank carries the record's nosso número, and the
// remark names the key the file gave.
TEST_F(RetornoCaixaCitibankSafra, CitibankTakesTheRecordsKeyAloneNeverItsNossoNumero)
{
    // Title 1007, which the file does not name, carries the nosso número of line 8, whose key
    // (1999) names no title.
    const test::CasoMembro caso = {"ex_importa_retorno_cobranca_citibank", 745, 1, "citibank.ret", "citibank.txt", {},
                                   "UPDATE tulva_fin.titulo_receber SET numero_titulo_banco = '000000001999' "
                                   "WHERE sequencial_titulo_receber = 1007"};
    test::ConfereMembros(Banco(), dir.path(), {&caso, 1});
    EXPECT_EQ(Valor("SELECT sequencial_titulo_receber || '|' || obs_importacao FROM tulva_fin.arquivo_retorno "
                    "WHERE linha = 8"),
              QStringLiteral("0|Chave Tít(1999) não encontrado!"));
}

// A line of blanks with the texts at their positions.
QString Linha(std::initializer_list<std::pair<int, QString>> campos)
{
    QString l(400, u' ');
    for (const auto& [posicao, texto] : campos) l.replace(posicao - 1, texto.size(), texto);
    return l;
}

// Rural's sixty-one flags: "1" at the flags given, "0" elsewhere.
QString Flags(std::initializer_list<int> uns)
{
    QString f(61, u'0');
    for (int n : uns) f[n - 1] = u'1';
    return f;
}

// Every member's reason rule: a record of the occurrence with the reasons field, and its text.
TEST_F(RetornoCaixaCitibankSafra, EachMembersReasonRuleReadsItsField)
{
    struct Membro {
        void (*corpo)(ImportacaoRetorno&);
        int banco;
        int posicao; // of the reasons field
    };
    const Membro caixa{importa_retorno_cobranca_caixa, 104, 80}, citibank{importa_retorno_cobranca_citibank, 745, 302},
        bic{importa_retorno_cobranca_bic, 320, 135}, prosper{importa_retorno_cobranca_prosper, 638, 378},
        unibanco{importa_retorno_cobranca_unibanco, 409, 380}, rural{importa_retorno_cobranca_rural, 453, 334},
        safra{importa_retorno_cobranca_safra, 422, 105};
    const struct {
        const Membro* membro;
        int ocorrencia;
        QString campo;
        QString texto;
    } casos[] = {
        // Caixa: the second and third characters of the field trimmed, whatever the occurrence.
        {&caixa, 2, "009", "Nosso Número não pertence ao Beneficiário"},
        {&caixa, 9, "X12", "Movimento duplicado"},
        {&caixa, 2, " 09", ""}, // trimmed, the code is "9"
        {&caixa, 2, "9", ""},
        {&caixa, 2, "003", ""},
        {&caixa, 2, "   ", ""},
        // Citibank: the occurrence's table when it has one, else the table of the others.
        {&citibank, 6, "0102", "Por saldo, Por conta"},
        {&citibank, 17, "0102", "Por saldo, Por conta"},
        {&citibank, 10, "0102", ""},
        {&citibank, 6, "0199", "Por saldo, "},
        {&citibank, 6, "09", ""}, // not the other occurrences' text
        {&citibank, 15, "08", "Em cartório"},
        {&citibank, 2, "0009", "Nosso Número duplicado"},
        {&citibank, 2, "0911", "Nosso Número duplicado, Forma de cadastro do título inválida"},
        {&citibank, 2, "  52  16  ", "Id.de trailler diferente de 9, Id. registro de dados diferente de 1 (pos.1)"},
        // BIC: one code, whatever the occurrence.
        {&bic, 7, "15", "Título duplicado"},
        {&bic, 2, "15", "Título duplicado"},
        {&bic, 2, "99", "Título rejeitado pelo banco"},
        {&bic, 2, "00", ""},
        {&bic, 2, "  ", ""},
        // Prosper: the codes themselves on occurrence 3, nothing on the others.
        {&prosper, 3, "0809  12", "08, 09, 12"},
        {&prosper, 2, "0809", ""},
        {&prosper, 3, "", ""},
        // Unibanco: one table, a code without text leaving its separator.
        {&unibanco, 6, "0809", "Nosso número inválido, Nosso número duplicado"},
        {&unibanco, 2, "0008", "Nosso número inválido"},
        {&unibanco, 9, "0800", "Nosso número inválido, "},
        {&unibanco, 2, "99", "Outros Motivos"},
        // Rural: the flags in order, those without text adding nothing.
        {&rural, 6, Flags({1, 29}), "CÓDIGO MOEDA INVÁLIDO, FALTA NOME DO SACADO"},
        {&rural, 6, Flags({61, 41, 1}), "CÓDIGO MOEDA INVÁLIDO, DEPOSITÁRIA NÃO CADASTRADA"},
        {&rural, 6, Flags({24}), ""},
        {&rural, 6, Flags({}), ""},
        {&rural, 6, QString(61, u' '), ""},
        {&rural, 6, QString(61, u'2'), ""},
        // Safra: one code of three digits, "000" none, the fragments as they stand.
        {&safra, 2, "000", ""},
        {&safra, 2, "   ", ""},
        {&safra, 2, "100", ""},
        {&safra, 2, "021", "INSTRUÇÃO DE COBRANÇA INVÁLIDA"},
        {&safra, 9, "023", "INSTRUÇÃO DE COBRANÇA INVÁLIDA"},
        {&safra, 2, "050", "COM VALOR PARA OPERAÇÃO \"01\"  (Entrada de Título)"},
        {&safra, 2, "066", "JÁ EXISTE       (TFC)"},
    };

    // Each member's cases as the records of one file, in the table's order.
    std::map<const Membro*, QStringList> arquivos;
    std::map<const Membro*, QStringList> esperados;
    for (const auto& c : casos) {
        QStringList& linhas = arquivos[c.membro];
        if (linhas.isEmpty())
            linhas << Linha({{1, "02RETORNO01COBRANCA"}, {77, QString::number(c.membro->banco).rightJustified(3, u'0')}});
        linhas << Linha({{1, "1"}, {c.membro->posicao, c.campo}, {109, QString::number(c.ocorrencia).rightJustified(2, u'0')},
                         {395, QString::number(linhas.size() + 1).rightJustified(6, u'0')}});
        esperados[c.membro] << c.texto;
    }
    for (const auto& [membro, linhas] : arquivos) {
        SCOPED_TRACE(membro->banco);
        test::Semeia(Banco());
        test::PreparaMembro(Banco(), membro->banco, QString(), 1);
        const QString caminho = dir.filePath(QStringLiteral("CBR1.RET"));
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write((linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
        f.close();
        ImportacaoRetorno contexto(Banco(), LeRetorno(Banco(), 1));
        contexto.ArquivoImportado = caminho;
        contexto.codigo_banco = membro->banco;
        contexto.rgLayout = 1;
        membro->corpo(contexto);
        ASSERT_TRUE(contexto.recusados.empty()) << contexto.recusados.front().motivo.toStdString();
        QStringList textos;
        for (const ItemRetorno& i : contexto.itens) textos << i.texto(QStringLiteral("MOTIVO_REJEICAO"));
        EXPECT_EQ(textos, esperados[membro]);
    }
}

} // namespace
