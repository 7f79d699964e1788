// The Autbank CNAB 400 layout of the banks that take titles as collection correspondents. One
// writer for all of them: the remittance's bank (the bank the query is opened for) chooses the
// company's identification, the header's bank name, the number block at 063-107, the wallet at
// 108 and the currency at 394; bank 212 follows every detail with an assignment notice "2".
// The tables are the layout of any other bank, and the deltas of 623, 212 and 341 over them.
// Every record after the header is numbered by the writer, the trailer carrying the count.
#include "collection_files/remessa/EscritorCnab400.h"
#include "platform/Dataset.h"
#include "platform/Query.h"

namespace tulva::cob::remessa {

namespace {

// The wallet as the bank reads one position: "06" or an empty wallet is not "6".
bool Carteira6(const LinhaRegistro& l) { return l.coluna(QStringLiteral("CARTEIRA_IMPRESSAO")) == u"6"; }
bool TituloBradesco(const LinhaRegistro& l) { return Inteiro(l, QStringLiteral("CODIGO_BANCO")) == 237; }
bool ComMulta(const LinhaRegistro& l) { return Numero(l, QStringLiteral("PORCENTAGEM_MULTA")) > 0; }
bool ComSacador(const LinhaRegistro& l) { return Inteiro(l, QStringLiteral("IMPRIME_SACADOR_AVALISTA")) == 1; }

// A column zero-filled to its field, for a field that is blank when the row has no value for it
// (the field's form is then blanks, and this value already has the field's width).
Valor Zerado(const char* coluna, int largura, const Trato& trato)
{
    const QString nome = QString::fromLatin1(coluna);
    return Calc([nome, largura, trato](const LinhaRegistro& l) { return Preenche(l, nome, Forma::Zeros, largura, trato); });
}

const LayoutRegistro kHeader("0", {
    InicioHeaderCnab400(),
    {27,  46,  Forma::Zeros,          Col("IDENTIFICACAO_EMPRESA_COBRANCA", Primeiros(20))},
    {47,  76,  Forma::Brancos,        Col("NOME_EMPRESA", Primeiros(30) | kNome)},
    {77,  94,  Forma::BrancosCortado, Col("DESC_BANCO_CORRESPONDENTE")},
    {95,  100, Forma::Zeros,          Col("DATA_REMESSA")},
    {101, 394, Forma::Brancos,        Vazio()},
    {395, 400, Forma::Igual,          Fixo("000001")},
});

const LayoutRegistro kDetalhe = LayoutRegistro("1", {
    {1,   1,   Forma::Igual,          Fixo("1")},
    {2,   3,   Forma::Zeros,          Col("TIPO_INSCRICAO_EMPRESA")},
    {4,   17,  Forma::Zeros,          Col("INSCRICAO_EMPRESA")},
    {18,  37,  Forma::Zeros,          Col("IDENTIFICACAO_EMPRESA_COBRANCA", Primeiros(20))},
    {38,  62,  Forma::Brancos,        Col("SEU_NUMERO", Primeiros(25) | kMaiusculas)},
    // The number block: of a wallet "6" its first 8 characters, and of a title of bank 237 its
    // first 13.
    {63,  70,  Forma::Zeros,          Se(Carteira6, Col("NOSSO_NUMERO", Primeiros(8) | kMaiusculas), Vazio()), "NOSSO_NUMERO"},
    {71,  83,  Forma::Brancos,        Se(TituloBradesco, Zerado("NOSSO_NUMERO", 13, Primeiros(13) | kMaiusculas), Vazio()),
                                      "NOSSO_NUMERO"},
    {84,  107, Forma::Brancos,        Vazio()},
    {108, 108, Forma::Brancos,        Col("CARTEIRA_IMPRESSAO")},   // one position: a longer wallet is refused
    {109, 110, Forma::Zeros,          Col("CODIGO_INSTRUCAO_COBRANCA")},
    {111, 120, Forma::Brancos,        Col("NUMERO_TITULO", Primeiros(10) | kMaiusculas)},
    {121, 126, Forma::Zeros,          Col("DATA_VENCIMENTO")},
    {127, 139, Forma::Zeros,          Col("VALOR")},
    {140, 142, Forma::Igual,          Col("CODIGO_BANCO")},   // the title's bank, three digits
    {143, 147, Forma::Zeros,          Vazio()},
    {148, 149, Forma::Igual,          Fixo("01")},
    {150, 150, Forma::Igual,          Aceite()},
    {151, 156, Forma::Zeros,          Col("DATA_EMISSAO")},
    {157, 158, Forma::Zeros,          Col("INSTRUCAO_1")},
    {159, 160, Forma::Zeros,          Col("INSTRUCAO_2")},
    {161, 173, Forma::Zeros,          Col("VALOR_MORA_DIARIA")},
    {174, 179, Forma::Zeros,          Col("DATA_DESCONTO")},
    {180, 192, Forma::Zeros,          Col("VALOR_DESCONTO")},
    {193, 205, Forma::Zeros,          Vazio()},
    {206, 218, Forma::Zeros,          Col("VALOR_ABATIMENTO")},
    {219, 351, Forma::Brancos,        Vazio()},   // the payer: SacadoCnab400()
    {352, 381, Forma::BrancosCortado, Se(ComSacador, Col("SACADOR_AVALISTA", kNome), Vazio())},
    {382, 391, Forma::Brancos,        Vazio()},
    {392, 393, Forma::Zeros,          Col("DIAS_PROTESTO")},
    {394, 394, Forma::Zeros,          Col("MOEDA")},   // one position: a longer code is refused
    {395, 400, Forma::Zeros,          Sequencia()},
}).trocando(SacadoCnab400());

// Banks 623 and 212: the header names the title's bank when the title has no correspondent.
const LayoutRegistro kHeader623 = kHeader.trocando({
    {77,  94,  Forma::BrancosCortado, Se([](const LinhaRegistro& l) { return ColunaVazia(l, QStringLiteral("DESC_BANCO_CORRESPONDENTE")); },
                                         Col("DESC_BANCO"), Col("DESC_BANCO_CORRESPONDENTE")),
                                      "DESC_BANCO_CORRESPONDENTE"},
});

// Banks 623 and 212: of a wallet "6" the number's first 11 characters, and the fine: "2", its
// percentage with four decimals, "01".
const LayoutRegistro kDetalhe623 = kDetalhe.trocando({
    {63,  73,  Forma::Zeros,          Se(Carteira6, Col("NOSSO_NUMERO", Primeiros(11) | kMaiusculas), Vazio()), "NOSSO_NUMERO"},
    {74,  89,  Forma::Brancos,        Vazio()},
    {90,  90,  Forma::Brancos,        Se(ComMulta, Fixo("2"), Vazio()), "PORCENTAGEM_MULTA"},
    {91,  103, Forma::Brancos,        Se(ComMulta, Zerado("PORCENTAGEM_MULTA_4C", 13, Primeiros(13) | kMaiusculas), Vazio()),
                                      "PORCENTAGEM_MULTA_4C"},
    {104, 105, Forma::Brancos,        Se(ComMulta, Fixo("01"), Vazio()), "PORCENTAGEM_MULTA"},
    {106, 107, Forma::Brancos,        Vazio()},
});

// Bank 212: the company's identification filled with blanks, the currency "1".
const LayoutRegistro kHeader212 = kHeader623.trocando({
    {27,  46,  Forma::Brancos,        Col("IDENTIFICACAO_EMPRESA_COBRANCA", Primeiros(20))},
});
const LayoutRegistro kDetalhe212 = kDetalhe623.trocando({
    {18,  37,  Forma::Brancos,        Col("IDENTIFICACAO_EMPRESA_COBRANCA", Primeiros(20))},
    {394, 394, Forma::Igual,          Fixo("1")},
});

// Bank 212's notice after every detail: the titles are assigned to the bank.
const LayoutRegistro kAviso212("2", {
    {1,   1,   Forma::Igual,          Fixo("2")},
    {2,   2,   Forma::Igual,          Fixo("0")},
    {3,   38,  Forma::Igual,          Fixo("Credito cedido ao Banco Original S/A")},
    {39,  394, Forma::Brancos,        Vazio()},
    {395, 400, Forma::Zeros,          Sequencia()},
});

// Bank 341: the number's first 8 characters after 8 zeros, the wallet "A", the currency "1".
const LayoutRegistro kDetalhe341 = kDetalhe.trocando({
    {63,  70,  Forma::Zeros,          Vazio()},
    {71,  83,  Forma::Zeros,          Col("NOSSO_NUMERO", Primeiros(8) | kMaiusculas)},
    {108, 108, Forma::Igual,          Fixo("A")},
    {394, 394, Forma::Igual,          Fixo("1")},
});

// The records of a remittance's bank.
struct Membro {
    int banco;
    const LayoutRegistro& header;
    const LayoutRegistro& detalhe;
    const LayoutRegistro* aviso;   // after every detail, when the bank has one
};
const Membro kMembros[] = {
    {212, kHeader212, kDetalhe212, &kAviso212},
    {623, kHeader623, kDetalhe623, nullptr},
    {341, kHeader,    kDetalhe341, nullptr},
};
const Membro kOutroBanco{0, kHeader, kDetalhe, nullptr};

// The remittance's bank: the bank the query was opened for (its CODIGO_BANCO parameter), so that
// a remittance without rows still gets its bank's header; rows handed over without a query carry
// it in every row (CODIGO_BANCO_REMESSA).
long long BancoDaRemessa(platform::Dataset& dados)
{
    if (auto* q = dynamic_cast<platform::Query*>(&dados))
        if (q->paramNames().contains(QStringLiteral("CODIGO_BANCO"), Qt::CaseInsensitive)) {
            const platform::QueryParam& p = q->param(QStringLiteral("CODIGO_BANCO"));
            if (p.bound() && !p.isNull()) return p.value().toLongLong();
        }
    platform::firstRow(dados);
    return Inteiro(LinhaRegistro::DoDataset(dados, 0, 1), QStringLiteral("CODIGO_BANCO_REMESSA"));
}

const Membro& MembroDaRemessa(platform::Dataset& dados)
{
    const long long banco = BancoDaRemessa(dados);
    for (const Membro& m : kMembros)
        if (m.banco == banco) return m;
    return kOutroBanco;
}

} // namespace

void gera_remessa_cobranca_correspondente_autbank(const GeracaoRemessa& g)
{
    TestaLayout(g, QStringLiteral("o Banco informado"));
    const Membro& m = MembroDaRemessa(*g.qryRemessaCNAB400);
    GravaCnab400(g.nome_arquivo, *g.qryRemessaCNAB400, m.header,
                 [&m](ArquivoBanco& arquivo, const LinhaRegistro& linha) {
                     arquivo.grava(m.detalhe, linha);
                     if (m.aviso) arquivo.grava(*m.aviso, linha);
                 },
                 TrailerCnab400(ContagemTrailer::Sequencia));
}

} // namespace tulva::cob::remessa
