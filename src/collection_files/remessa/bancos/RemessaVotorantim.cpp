// Votorantim (bank 655), CNAB 400: a detail per title, numbered as the query numbers its rows. The
// header carries the bank's 23-character name, which puts the date at 100-105, and "CL001"; the
// detail's second instruction code tells whether the title goes to protest.
#include "collection_files/remessa/EscritorCnab400.h"

namespace tulva::cob::remessa {

namespace {

bool ComProtesto(const LinhaRegistro& l) { return Inteiro(l, QStringLiteral("DIAS_PROTESTO")) > 0; }

const LayoutRegistro kHeader = LayoutRegistro("0", {
    InicioHeaderCnab400(),
    {27,  46,  Forma::Brancos, Vazio()},
    {47,  76,  Forma::Brancos, Col("NOME_EMPRESA", Primeiros(30) | kNome)},
    {77,  99,  Forma::Igual,   Fixo("655BANCO VOTORANTIM S/A")},
    {100, 105, Forma::Zeros,   Col("DATA_REMESSA")},
    {106, 389, Forma::Brancos, Vazio()},
    {390, 394, Forma::Igual,   Fixo("CL001")},
    {395, 400, Forma::Igual,   Fixo("000001")},
});

const LayoutRegistro kDetalhe("1", {
    {1,   1,   Forma::Igual,   Fixo("1")},
    {2,   3,   Forma::Zeros,   Col("TIPO_INSCRICAO_EMPRESA")},
    // The company's inscription blank-filled: a CPF's 11 digits are followed by 3 blanks.
    {4,   17,  Forma::Brancos, Col("INSCRICAO_EMPRESA")},
    {18,  29,  Forma::Brancos, Vazio()},
    {30,  37,  Forma::Brancos, Col("CODIGO_EMPRESA_BANCO")},
    {38,  62,  Forma::Brancos, Col("SEU_NUMERO", Primeiros(25) | kMaiusculas)},
    {63,  72,  Forma::Zeros,   Col("NOSSO_NUMERO", Primeiros(10) | kMaiusculas)},
    {73,  75,  Forma::Zeros,   Col("CARTEIRA_IMPRESSAO")},
    {76,  77,  Forma::Zeros,   Col("CODIGO_INSTRUCAO_COBRANCA")},
    {78,  87,  Forma::Brancos, Col("NUMERO_TITULO", Primeiros(10))},
    {88,  93,  Forma::Zeros,   Col("DATA_VENCIMENTO")},
    {94,  106, Forma::Zeros,   Col("VALOR")},
    {107, 109, Forma::Igual,   Fixo("655")},
    {110, 114, Forma::Igual,   Fixo("00001")},
    {115, 116, Forma::Igual,   Fixo("01")},
    {117, 117, Forma::Brancos, Col("ACEITE_COBRANCA", Primeiros(1) | kMaiusculas)},
    {118, 123, Forma::Zeros,   Col("DATA_EMISSAO")},
    {124, 125, Forma::Igual,   Fixo("05")},
    {126, 127, Forma::Igual,   Se(ComProtesto, Fixo("81"), Fixo("05")), "DIAS_PROTESTO"},
    {128, 137, Forma::Brancos, Vazio()},
    {138, 150, Forma::Zeros,   Col("VALOR_MORA_DIARIA")},
    {151, 156, Forma::Zeros,   Col("DATA_DESCONTO")},
    {157, 169, Forma::Zeros,   Col("VALOR_DESCONTO")},
    {170, 182, Forma::Zeros,   Vazio()},
    {183, 195, Forma::Zeros,   Col("VALOR_ABATIMENTO")},
    {196, 197, Forma::Zeros,   Col("TIPO_INSCRICAO_CLIENTE")},
    {198, 211, Forma::Zeros,   Col("CPF_CNPJ_CLIENTE")},
    {212, 251, Forma::Brancos, Col("RAZAO_SOCIAL_CLIENTE", Primeiros(40) | kNome)},
    {252, 291, Forma::Brancos, Col("ENDERECO_CLIENTE", Primeiros(40) | kNome)},
    {292, 303, Forma::Brancos, Col("BAIRRO_CLIENTE", Primeiros(12) | kNome)},
    {304, 311, Forma::Zeros,   Col("CEP_CLIENTE")},
    {312, 326, Forma::Brancos, Col("CIDADE_CLIENTE", Primeiros(15) | kNome)},
    {327, 328, Forma::Brancos, Col("UF_CLIENTE", Primeiros(2) | kNome)},
    {329, 368, Forma::Brancos, Vazio()},
    {369, 374, Forma::Zeros,   Col("DATA_VENCIMENTO")},
    {375, 376, Forma::Zeros,   Col("DIAS_PROTESTO")},
    {377, 377, Forma::Zeros,   Col("MOEDA")},
    {378, 394, Forma::Brancos, Vazio()},
    {395, 400, Forma::Zeros,   Col("SEQUENCIAL_LINHA")},
});

} // namespace

void gera_remessa_cobranca_votorantim(const GeracaoRemessa& g)
{
    TestaLayout(g, QStringLiteral("o Banco Votorantim"));
    GravaCnab400(g.nome_arquivo, *g.qryRemessaCNAB400, kHeader,
                 [](ArquivoBanco& arquivo, const LinhaRegistro& linha) { arquivo.grava(kDetalhe, linha); },
                 TrailerCnab400(ContagemTrailer::TotalLinhas));
}

} // namespace tulva::cob::remessa
