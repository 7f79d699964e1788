// Banco Sofisa (bank 637), CNAB 400: a detail per title, 444 positions long with the NF-e key when
// the account's layout is CNAB 444, every record numbered by the writer. The bank reads only
// letters and digits in addresses: the payer's and the guarantor's address, district and city
// and the guarantor's name have their signs blanked. The detail below is sofisav2's; the other
// members are rows of differences over it:
//   - sofisav2_sacador: the company's inscription at 004-017 whatever the guarantor;
//   - sofisav3_sacador: sofisav2_sacador's detail, the header naming the title's correspondent
//     or bank;
//   - sofisa: sofisav2_sacador's, with the shorter correspondent's number and no fine.
// sofisav2 alone follows the detail of a title whose account prints a guarantor by the
// guarantor's record "5".
#include "collection_files/remessa/EscritorCnab400.h"

namespace tulva::cob::remessa {

namespace {

bool ImprimeSacador(const LinhaRegistro& l) { return Inteiro(l, QStringLiteral("IMPRIME_SACADOR_AVALISTA")) == 1; }

bool TemMulta(const LinhaRegistro& l) { return Numero(l, QStringLiteral("PORCENTAGEM_MULTA")) > 0; }

// A nosso número that is Itaú's code alone stands for none: the title's number at the bank goes
// in its place. The test is on the number itself, trimmed, not on the title's bank.
Valor NossoNumero()
{
    return Se([](const LinhaRegistro& l) { return l.coluna(QStringLiteral("NOSSO_NUMERO")).trimmed() == u"341"; },
              Col("NUMERO_TITULO_BANCO", Primeiros(13) | kMaiusculas), Col("NOSSO_NUMERO", Primeiros(13) | kMaiusculas));
}

const LayoutRegistro kHeader = HeaderCnab400(Fixo("637SOFISA S/A"));

const LayoutRegistro kDetalhe = LayoutRegistro("1", {
    {1,   1,   Forma::Igual,          Fixo("1")},
    {2,   3,   Forma::Zeros,          Se(ImprimeSacador, Col("TIPO_INSCRICAO_SACADOR"), Col("TIPO_INSCRICAO_EMPRESA")), "TIPO_INSCRICAO_SACADOR"},
    {4,   17,  Forma::Brancos,        Se(ImprimeSacador, Col("CPF_CNPJ_AVALISTA"), Col("INSCRICAO_EMPRESA")), "CPF_CNPJ_AVALISTA"},
    {18,  37,  Forma::Brancos,        Col("IDENTIFICACAO_EMPRESA_COBRANCA")},
    {38,  62,  Forma::Brancos,        Col("SEU_NUMERO", Primeiros(25) | kMaiusculas)},
    // The correspondent's number; none (null or empty) is zeros.
    {63,  73,  Forma::Zeros,          Col("NOSSO_NUMERO_BCOCORRESPONDENTE", Primeiros(11) | kMaiusculas)},
    {74,  86,  Forma::Zeros,          NossoNumero(), "nosso número"},
    {87,  89,  Forma::Brancos,        Vazio()},
    // The fine, all zeros for a title without one.
    {90,  90,  Forma::Igual,          Se(TemMulta, Fixo("2"), Fixo("0"))},
    {91,  103, Forma::Zeros,          Se(TemMulta, Col("PORCENTAGEM_MULTA_4C", Primeiros(13) | kMaiusculas), Vazio()), "PORCENTAGEM_MULTA_4C"},
    {104, 105, Forma::Igual,          Se(TemMulta, Fixo("01"), Fixo("00"))},
    {106, 107, Forma::Brancos,        Vazio()},
    {108, 108, Forma::Brancos,        Col("CARTEIRA_IMPRESSAO", Primeiros(1))},
    {109, 110, Forma::Zeros,          Col("CODIGO_INSTRUCAO_COBRANCA")},
    {111, 120, Forma::Brancos,        Col("NUMERO_TITULO", Primeiros(10) | kMaiusculas)},
    {121, 126, Forma::Zeros,          Col("DATA_VENCIMENTO")},
    {127, 139, Forma::Zeros,          Col("VALOR")},
    {140, 142, Forma::Zeros,          Col("CODIGO_BANCO")},
    {143, 147, Forma::Igual,          Fixo("00000")},
    {148, 149, Forma::Brancos,        Col("ESPECIE_BOLETO", Primeiros(2))},
    {150, 150, Forma::Igual,          Aceite()},
    {151, 156, Forma::Zeros,          Col("DATA_EMISSAO")},
    {157, 158, Forma::Zeros,          Col("INSTRUCAO_1", Primeiros(2))},
    {159, 160, Forma::Zeros,          Col("INSTRUCAO_2", Primeiros(2))},
    {161, 173, Forma::Zeros,          Col("VALOR_MORA_DIARIA")},
    {174, 179, Forma::Zeros,          Col("DATA_DESCONTO")},
    {180, 192, Forma::Zeros,          Col("VALOR_DESCONTO")},
    {193, 205, Forma::Zeros,          Vazio()},
    {206, 218, Forma::Zeros,          Col("VALOR_ABATIMENTO")},
    {219, 351, Forma::Brancos,        Vazio()},   // the payer: SacadoCnab400(), the address's signs blanked
    {352, 381, Forma::Brancos,        Se(ImprimeSacador, Col("SACADOR_AVALISTA", Primeiros(30) | kNome | kSemEspeciais), Vazio()),
     "SACADOR_AVALISTA"},
    {382, 391, Forma::Brancos,        Vazio()},
    {392, 393, Forma::Zeros,          Col("DIAS_PROTESTO")},
    {394, 394, Forma::Zeros,          Col("MOEDA")},
    {395, 400, Forma::Zeros,          Sequencia()},
}).trocando(SacadoCnab400()).trocando({
    // The name and the state keep their signs.
    {275, 314, Forma::Brancos,        Col("ENDERECO_CLIENTE", Primeiros(40) | kNome | kSemEspeciais)},
    {315, 326, Forma::Brancos,        Col("BAIRRO_CLIENTE", Primeiros(12) | kNome | kSemEspeciais)},
    {335, 349, Forma::Brancos,        Col("CIDADE_CLIENTE", Primeiros(15) | kNome | kSemEspeciais)},
});

// sofisav2_sacador and sofisav3_sacador: the company's inscription at 004-017 (the kind at
// 002-003 still the guarantor's when the account prints one).
const LayoutRegistro kDetalheSacador = kDetalhe.trocando({
    {4,   17,  Forma::Brancos,        Col("INSCRICAO_EMPRESA")},
});

// sofisa: the correspondent's number in 8 positions, the nosso número at 071-083, no fine.
const LayoutRegistro kDetalheSofisa = kDetalheSacador.trocando({
    {63,  70,  Forma::Zeros,          Col("NOSSO_NUMERO_BCOCORRESPONDENTE", Primeiros(8) | kMaiusculas)},
    {71,  83,  Forma::Zeros,          NossoNumero(), "nosso número"},
    {84,  107, Forma::Brancos,        Vazio()},
});

// The guarantor's record of sofisav2: the guarantor's own inscription (its kind as this bank
// codes it, its tax number as given) and the company's address with its signs blanked.
const LayoutRegistro& RegistroAvalista()
{
    // Built at the first call: kRegistroAvalista belongs to another unit.
    static const LayoutRegistro registro = kRegistroAvalista.trocando({
        {122, 123, Forma::Zeros,          Col("TIPO_INSCRICAO_SAC_AVALISTA637")},
        {124, 137, Forma::Brancos,        Col("CPF_CNPJ_AVALISTA")},
        {138, 177, Forma::Brancos,        Col("LOGRADOURO_SACADOR", Primeiros(40) | kNome | kSemEspeciais)},
        {178, 189, Forma::Brancos,        Col("BAIRRO_SACADOR", Primeiros(12) | kNome | kSemEspeciais)},
        {190, 197, Forma::Zeros,          Col("CEP_SACADOR")},
        {198, 212, Forma::Brancos,        Col("CIDADE_SACADOR", Primeiros(15) | kNome | kSemEspeciais)},
    });
    return registro;
}

struct Membro {
    const LayoutRegistro& header;
    const LayoutRegistro& detalhe;
    bool registroAvalista = false;  // the guarantor's record after the detail of a title with a guarantor
};

// Layouts 1 and 2 write the same file: each row's account layout decides the detail's width.
void Gera(const GeracaoRemessa& g, const Membro& membro)
{
    TestaLayout(g, QStringLiteral("o Banco Sofisa"), {1, 2});
    const LayoutRegistro detalhe444 = Detalhe444(membro.detalhe);
    static const LayoutRegistro trailer = TrailerCnab400(ContagemTrailer::Sequencia);
    GravaCnab400(g.nome_arquivo, *g.qryRemessaCNAB400, membro.header,
                 [&membro, &detalhe444](ArquivoBanco& arquivo, const LinhaRegistro& linha) {
                     arquivo.grava(ContaCnab444(linha) ? detalhe444 : membro.detalhe, linha);
                     if (membro.registroAvalista && ImprimeSacador(linha)) arquivo.grava(RegistroAvalista(), linha);
                 },
                 trailer, {400, 444});
}

} // namespace

void gera_remessa_cobranca_sofisa(const GeracaoRemessa& g) { Gera(g, {kHeader, kDetalheSofisa}); }

void gera_remessa_cobranca_sofisav2(const GeracaoRemessa& g) { Gera(g, {kHeader, kDetalhe, true}); }

void gera_remessa_cobranca_sofisav2_sacador(const GeracaoRemessa& g) { Gera(g, {kHeader, kDetalheSacador}); }

// The header names the first title's correspondent bank, else its own bank, else Sofisa.
void gera_remessa_cobranca_sofisav3_sacador(const GeracaoRemessa& g)
{
    static const LayoutRegistro header = HeaderCnab400(Calc([](const LinhaRegistro& l) {
        for (const QString& coluna : {QStringLiteral("DESC_BANCO_CORRESPONDENTE"), QStringLiteral("DESC_BANCO")})
            if (const QString banco = l.coluna(coluna); !banco.isEmpty()) return banco;
        return QStringLiteral("637BANCO SOFISA SA");
    }));
    Gera(g, {header, kDetalheSacador});
}

} // namespace tulva::cob::remessa
