// The CNAB 400 importers of HSBC, Banco Industrial do Brasil, Banestes, Banco Paulista, Votorantim
// and Sicredi: each member's fixture imported through the detail form and compared with its golden
// items, their own refusals (Sicredi's file without its trailer, and its question about another
// account answered both ways), and their reason rules case by case.
#include "collection_files/retorno/RetornoCobranca.h"
#include "tulvacob/Rotinas.h"
#include "CobTestSupport.h"
#include "RetornoGolden.h"
#include "RetornoSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

using namespace tulva;
using namespace tulva::cob::retorno;

namespace {

const char* const kHsbc = "ex_importa_retorno_cobranca_hsbc";
const char* const kIndustrial = "ex_importa_retorno_cobranca_industrial_brasil";
const char* const kBanestes = "ex_importa_retorno_cobranca_banestes";
const char* const kPaulista = "ex_importa_retorno_cobranca_paulista";
const char* const kVotorantim = "ex_importa_retorno_cobranca_votorantim";
const char* const kSicredi = "ex_importa_retorno_cobranca_sicredi";

// The bank's numbers of titles 1002, 1004 and 1005, which the fixtures' nosso números name.
const char* const kNossosNumeros =
    "UPDATE tulva_fin.titulo_receber SET numero_titulo_banco = sequencial_titulo_receber::text "
    "WHERE sequencial_titulo_receber IN (1002, 1004, 1005)";
// Title 1002 under Sicredi's 8-digit nosso número.
const char* const kNossoNumeroSicredi =
    "UPDATE tulva_fin.titulo_receber SET numero_titulo_banco = '12345678' WHERE sequencial_titulo_receber = 1002";
// A second Sicredi account of company 1, "54321", holding title 1003.
const char* const kOutraConta =
    "INSERT INTO tulva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta, "
    "digito_conta, nome, ativa, tipo_remessa, layout_retorno) VALUES (40, 1, 1, '54321', '0', 'Conta Quatro', 'S', 'TM', 1);"
    "UPDATE tulva_fin.titulo_receber SET sequencial_conta_corrente = 40 WHERE sequencial_titulo_receber = 1003";

class RetornoHsbcVotorantimSicredi : public test::ImportadoresPeloDetalhe {};

TEST_F(RetornoHsbcVotorantimSicredi, StoresEachMembersGoldenItemsOrRefusesTheFileKeepingTheItemsThere)
{
    const test::CasoMembro casos[] = {
        {kHsbc, 399, 1, "hsbc.ret", "hsbc.txt"},
        {kHsbc, 399, 0, "hsbc.ret", "", "Layout \"CNAB240\" não disponível para o HSBC."},
        // A title 127-134 does not find is found by 63-72, which NOSSO_NUMERO then holds.
        {kIndustrial, 604, 1, "industrial_brasil.ret", "industrial_brasil.txt", {}, kNossosNumeros},
        // Titles looked up as bank 21's: title 1004 of the return's bank 21 found by its nosso número.
        {kBanestes, 21, 1, "banestes.ret", "banestes.txt", {}, kNossosNumeros},
        {kPaulista, 611, 1, "paulista.ret", "paulista.txt", {}, kNossosNumeros},
        {kVotorantim, 655, 1, "votorantim.ret", "votorantim.txt"},
        // Pledged collection is credited on the occurrence's date.
        {kVotorantim, 655, 1, "votorantim.ret", "votorantim_caucionada.txt", {},
         "UPDATE tulva_fin.conta_corrente SET cobranca_caucionada = 1 WHERE sequencial_conta_corrente = 10"},
        // The file's account is the return's: no question.
        {kSicredi, 748, 1, "sicredi.ret", "sicredi.txt", {}, kNossoNumeroSicredi},
        {kSicredi, 748, 1, "sicredi_sem_trailer.ret", "",
         "O arquivo de retorno não tem o registro trailer (\"9\"), que informa a conta do arquivo"},
        // A file of another account: No keeps the return as it was, Yes imports it against the
        // file's account (title 1003 is found there, title 1001 of the return's account is not).
        {kSicredi, 748, 1, "sicredi_outra_conta.ret", "",
         "Conta Corrente Selecionada na Tela diferente de Conta Corrente do Arquivo que esta: 54321! Deseja Continuar?",
         kOutraConta, "CBR1.RET", {QMessageBox::No}},
        {kSicredi, 748, 1, "sicredi_outra_conta.ret", "sicredi_outra_conta.txt", {}, kOutraConta, "CBR1.RET",
         {QMessageBox::Yes}},
        // The trailer names the return's account by its beneficiary code: no question.
        {kSicredi, 748, 1, "sicredi_outra_conta.ret", "sicredi_codigo_cedente.txt", {},
         "UPDATE tulva_fin.conta_corrente SET codigo_cedente = '54321' WHERE sequencial_conta_corrente = 10"},
    };
    test::ConfereMembros(Banco(), dir.path(), casos);
}

TEST_F(RetornoHsbcVotorantimSicredi, PaulistaTakesTheOccurrenceDateAsTheOperationDate)
{
    const test::CasoMembro casos[] = {{kPaulista, 611, 1, "paulista.ret", "paulista.txt", {}, kNossosNumeros}};
    test::ConfereMembros(Banco(), dir.path(), casos);
    auto r = Banco().exec("SELECT linha, coalesce(to_char(data_operacao, 'YYYY-MM-DD'), '-') FROM tulva_fin.arquivo_retorno "
                          "WHERE sequencial_retorno = 1 ORDER BY linha");
    QStringList datas;
    for (int i = 0; i < r.rowCount(); ++i) datas << r.value(i, 0).toString() + u' ' + r.value(i, 1).toString();
    EXPECT_EQ(datas, (QStringList{"2 2026-03-15", "3 -", "4 2026-03-16", "5 2026-03-16"}));
}

// A line of blanks with the texts at their positions.
QString Linha(const std::vector<std::pair<int, QString>>& campos)
{
    QString l(400, u' ');
    for (const auto& [posicao, texto] : campos) l.replace(posicao - 1, texto.size(), texto);
    return l;
}

// A reason rule's case: one detail record of the member with its occurrence and reason field.
struct CasoMotivo {
    const char* exportacao;
    const char* ocorrencia;
    const char* campo; // the reason field as the file holds it
    QString esperado;  // MOTIVO_REJEICAO
};

TEST_F(RetornoHsbcVotorantimSicredi, ExplainsTheReasonsByEachMembersRule)
{
    struct Membro {
        const char* exportacao;
        int banco;
        int ocorrencia, motivos; // where the member reads them (0: no reason field)
    };
    const Membro membros[] = {{kHsbc, 399, 109, 302},       {kIndustrial, 604, 109, 87}, {kBanestes, 21, 109, 87},
                              {kPaulista, 611, 109, 0},      {kVotorantim, 655, 101, 367}, {kSicredi, 748, 109, 319}};
    const QString cepIndustrial = QStringLiteral("CEP inválido - Não temos cobrador - Cobrador não Localizado");
    const CasoMotivo casos[] = {
        // HSBC: one code, under occurrence 6 only.
        {kHsbc, "06", "92", "Liquidação Auto Atendimento."},
        {kHsbc, "02", "92", ""},
        {kHsbc, "03", "92", ""},
        {kHsbc, "06", "16", "Outras irregularidades."},
        {kHsbc, "06", "56", "Outras irregularidades."},
        {kHsbc, "06", "68", "Nosso número (número bancário) inválido."},
        {kHsbc, "06", "45", " Título não aceito para compor a carteira de garantias"},
        {kHsbc, "06", "  ", ""},
        {kHsbc, "06", "00", ""},
        // Banco Industrial: one code, by occurrence 3, 15 or 16.
        {kIndustrial, "03", "AK", "Título pertence a outro cliente"},
        {kIndustrial, "02", "AK", ""},
        {kIndustrial, "03", "14", "Registro em duplicidade"},
        {kIndustrial, "16", "14", "Registro em duplicidade"},
        {kIndustrial, "15", "05", "Solicitação de baixa para título já baixado ou liquidado"},
        {kIndustrial, "03", "42", "Título já existente em nossos registros. Nosso número não aceito "},
        {kIndustrial, "16", "AK", ""},
        // Banestes: no reason field, whatever the occurrence.
        {kBanestes, "03", "03", ""},
        // Paulista: the occurrence is its own reason, under 3 and from 50 (n + 50 reads as n).
        {kPaulista, "03", "", cepIndustrial},
        {kPaulista, "53", "", cepIndustrial},
        {kPaulista, "54", "", "Sigla do Estado inválida"},
        {kPaulista, "90", "", "Abatimento Maior que Valor do Título"},
        {kPaulista, "04", "", ""},
        {kPaulista, "06", "", ""},
        {kPaulista, "81", "", ""},
        // Votorantim: two digits under 3, 15, 16, 17, 18, then four under 24, 25, 57, one text and
        // one separator rule for both passes.
        {kVotorantim, "03", "03", "NÃO FOI POSSÍVEL ATRIBUIR A AGÊNCIA PELO CEP OU CEP INVÁLIDO, "},
        {kVotorantim, "03", "04", "ESTADO SIGLA DO ESTADO INVÁLIDA, "},
        {kVotorantim, "15", "04", "NOSSO NÚMERO EM DUPLICIDADE NUM MESMO MOVIMENTO, "},
        {kVotorantim, "16", "21", "TÍTULO NÃO REGISTRADO NO SISTEMA, "},
        {kVotorantim, "03", "031704",
         "NÃO FOI POSSÍVEL ATRIBUIR A AGÊNCIA PELO CEP OU CEP INVÁLIDO, , ESTADO SIGLA DO ESTADO INVÁLIDA, , "},
        {kVotorantim, "18", "16", "ABATIMENTO/ALTERAÇÃO DO VALOR DO TÍTULO OU SOLICITAÇÃO DE BAIXA BLOQUEADOS, "},
        {kVotorantim, "18", "01", ""},
        {kVotorantim, "25", "1339", "NÃO RECEBEU A MERCADORIA"},
        {kVotorantim, "24", "1313", "SOLICITA A PRORROGAÇÃO DO VENCIMENTO PARA:"},
        {kVotorantim, "57", "11562261", "NÃO PROTESTAR, DISPENSAR JUROS/COMISSÃO DE PERMANÊNCIA"},
        {kVotorantim, "06", "0304", ""},
        // Sicredi: codes of one or two characters, one table for every occurrence.
        {kSicredi, "06", "A1X6", "Praça do pagador não cadastrada., Pago com cheque – bloqueado 24 horas"},
        {kSicredi, "02", "A D", "Aceito, Desprezado"},
        {kSicredi, "09", " A", "Aceito"},
        {kSicredi, "03", "01ZZ14", "Código do banco inválido, , Título protestado"},
        {kSicredi, "06", "", ""},
    };
    test::Semeia(Banco());
    for (const CasoMotivo& c : casos) {
        SCOPED_TRACE(std::string(c.exportacao) + " " + c.ocorrencia + " '" + c.campo + "'");
        const Membro& m = *std::find_if(std::begin(membros), std::end(membros),
                                        [&](const Membro& m) { return QByteArray(m.exportacao) == c.exportacao; });
        test::PreparaMembro(Banco(), m.banco, QString::fromLatin1(c.exportacao), 1);
        QStringList linhas = {Linha({{1, "02RETORNO"}, {77, QString::number(m.banco).rightJustified(3, u'0')}})};
        std::vector<std::pair<int, QString>> detalhe = {{1, "1"}, {m.ocorrencia, QString::fromLatin1(c.ocorrencia)},
                                                        {395, "000002"}};
        if (m.motivos) detalhe.emplace_back(m.motivos, QString::fromUtf8(c.campo));
        linhas << Linha(detalhe);
        linhas << Linha({{1, "9"}, {6, "12345"}, {395, "000003"}}); // the return's account, for Sicredi
        const QString caminho = dir.filePath(QStringLiteral("CBR1.RET"));
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write((linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
        f.close();
        ImportacaoRetorno contexto(Banco(), LeRetorno(Banco(), 1));
        contexto.ArquivoImportado = caminho;
        contexto.rgLayout = 1;
        const ResultadoImportacao r = ExecutaRotinaRetorno(contexto, QString::fromLatin1(c.exportacao), cob::ImportadoresRetorno());
        ASSERT_TRUE(r.recusados.empty()) << r.recusados.front().motivo.toStdString();
        ASSERT_EQ(contexto.itens.size(), 1u);
        EXPECT_EQ(contexto.itens[0].valor("MOTIVO_REJEICAO").toString(), c.esperado);
    }
}

} // namespace
