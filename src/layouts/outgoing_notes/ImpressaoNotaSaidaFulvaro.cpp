// Fulvaro's pre-printed outgoing note on the frame's cycle: four titles across, at most 20 rows in
// the items area, the totals with the substitution ICMS, the load's driver, the SUFRAMA line or
// the pauta fiscal list.
#include "layouts/outgoing_notes/ImpressaoNotaSaidaFulvaro.h"

#include "frame/Rotinas.h"
#include "invoicing/TF_Nota_Faturada.h"
#include "layouts/base/Formatos.h"
#include "layouts/base/PautaFiscal.h"
#include "layouts/outgoing_notes/CicloNotaSaida.h"
#include "layouts/outgoing_notes/ImpressaoNotaSaidaSilvadro.h"
#include "platform/Connection.h"
#include "platform/Query.h"
#include "platform/printing/MatrixPrinter.h"

namespace tulva::layouts::outgoing_notes {

namespace {

using namespace Qt::StringLiterals;

const char* const kValor = "###,###,##0.00";
constexpr int kLimiteItens = 20;

bool naoPonto(const Contexto& x) { return x.linha.field(u"DESCRICAO"_s).asString() != u"."; }

const Bloco kCabecalho = {
    {7,  106, expandido, numeroFormulario("000000")},
    {13, 12,  padrao, campo("DESCRICAO_NATUREZA_OPERACAO", corte(40))},
    {13, 58,  padrao, cfop("CODIGO_NATUREZA_OPERACAO")},
    {17, 12,  padrao, campo("NOME_CLIENTE")},
    {17, 110, padrao, documento("CGC_CLIENTE", "00.000.000/0000-00")},
    {17, 149, padrao, campo("DATA_EMISSAO")},
    {19, 12,  padrao, campo("ENDERECO_CLIENTE")},
    {19, 86,  padrao, campo("BAIRRO_CLIENTE")},
    {19, 120, padrao, campo("CEP_CLIENTE")},
    {19, 149, padrao, campo("DATA_SAIDA")},
    {22, 12,  padrao, campo("CIDADE_CLIENTE")},
    {22, 66,  padrao, campo("FONE_CLIENTE")},
    {22, 97,  padrao, campo("UF_CLIENTE")},
    {22, 104, padrao, quando(estrangeiro, literal("ISENTO"), campo("INSCRICAO_ESTADUAL_CLIENTE"))},
};

const Bloco kProduto = {
    {item, 10,  padrao, mascara("CODIGO_PRODUTO", "#######", retRec(7))},
    {item, 20,  padrao, campo("DESCRICAO", corte(45))},
    {item, 79,  padrao, quando(naoZero("QUANTIDADE"), mascara("QUANTIDADE", "00#.###", retRec(7)))},
    {item, 91,  padrao, campo("CODIGO_SITUACAO_TRIBUTARIA")},
    {item, 98,  padrao, campo("CODIGO_UNIDADE_MEDIDA", corte(3))},
    {item, 109, padrao, mascara("PESO_LIQUIDO", "#####.00", retRec(7))},
    // The unit price from 116: at 115 its first (blank) character would fall on the weight's
    // last digit (109 to 115).
    {item, 116, padrao, mascara("VALOR_UNITARIO", kValor, retRec(10))},
    {item, 143, padrao, mascara("TOTAL_ITEM", kValor, retRec(10))},
    {item, 156, padrao, quando(semSuframa, mascara("ALIQUOTA_ICMS", "#0.0"))},
};

// A text row without OBSERVACAO_CORPO: its text unless it is ".", its amount when above 0.
const Bloco kTextoItem = {
    {item, 20,  padrao, quando(naoPonto, campo("DESCRICAO", corte(40)))},
    {item, 145, padrao, quando(maiorQueZero("TOTAL_ITEM"), mascara("TOTAL_ITEM", kValor, retRec(10)))},
};

// The amount of a text row with OBSERVACAO_CORPO, on the line where its text ended.
const Bloco kDescontoSuframa = {
    {item, 145, padrao, quando(naoZero("DESCONTO_SUFRAMA"), mascara("DESCONTO_SUFRAMA", kValor, retRec(10)))},
};

const Bloco kTotais = {
    {60, 23,  padrao, mascara("BASE_ICMS", kValor)},
    {60, 52,  padrao, mascara("IMPOSTO_ICMS", kValor)},
    {60, 83,  padrao, mascara("BASE_ICMS_SUBSTITUICAO", kValor)},
    {60, 111, padrao, mascara("IMPOSTO_ICMS_SUBSTITUICAO", kValor)},
    {60, 141, padrao, mascara("TOTAL_PRODUTOS", kValor)},
    {63, 23,  padrao, texto("FRETE")},   // FreteImpresso
    {63, 52,  padrao, literal("0,00")},
    {63, 83,  padrao, mascara("DESPESAS_ACESSORIAS", kValor)},
    {63, 111, padrao, mascara("VALOR_TOTAL_IPI", kValor)},
    {63, 141, padrao, mascara("VALOR_TOTAL", kValor)},
};

// The freight type and plate always (no carrier name or address), the volumes and the order.
const Bloco kTransporte = {
    {67, 99,  padrao, campo("TIPO_FRETE")},
    {67, 104, comp12, campo("PLACA_VEICULO")},
    {72, 15,  padrao, quando(naoZero("QUANTIDADE_VOLUMES"), campo("QUANTIDADE_VOLUMES"))},
    {72, 45,  padrao, campo("ESPECIE_VOLUMES")},
    {72, 125, padrao, mascara("PESO_BRUTO", "###.00")},
    {72, 145, padrao, mascara("PESO_LIQUIDO", "###.00")},
    {76, 10,  padrao, literal("Pedido No. - ") + campo("NUMERO_PEDIDO")},
};

// The SUFRAMA line one line below the order's (76, 10), which it would cover on 76; under
// SUFRAMA the pauta, whose title is on 78, is not printed.
constexpr int kLinhaSuframa = 77;

// The load's driver: the staff member the romaneio names and the document of his entity.
const char* const kMotorista = " SELECT /*PRG#8163*/ R.SEQUENCIAL_ROMANEIO, "
                               "        R.CODIGO_MOTORISTA, F.NOME NOME_MOTORISTA, E.CPF_CNPJ, E.TIPO_ENTIDADE "
                               "   FROM TULVA_VEN.ROMANEIO R, "
                               "        TULVA_RH.FUNCIONARIO F,"
                               "        TULVA_VEN.ENTIDADE E"
                               "  WHERE R.CODIGO_MOTORISTA     = F.CODIGO_FUNCIONARIO "
                               "    AND R.SEQUENCIAL_ROMANEIO  = :SEQUENCIAL_ROMANEIO "
                               "    AND F.ID_ENTIDADE  = E.ID_ENTIDADE ";

const DescricaoLeiaute kLeiaute = {
    .impressora = &invoicing::TF_Nota_Faturada::RDprint,
    .geometria = {100, 165, platform::LinesPerInch::Oito, platform::Pitch::S20cpp, true},
    .numeroTitulos = NumeroTitulos::Formulario,
    .impressaNumeroDaNota = true,
};

QString Campo(const platform::Dataset& d, const char* nome) { return d.field(QString::fromUtf8(nome)).asString(); }

void ImprimeItens(NotaImpressa& n, platform::Query& itens)
{
    n.estado.linha = 33;
    for (itens.first(); !itens.eof(); itens.next()) {
        ++n.estado.linha;
        ++n.estado.linhasItens;
        if (!itens.field(u"CODIGO_PRODUTO"_s).isNull()) {
            ++n.estado.produtos;
            n.Imprime(kProduto, itens);
        } else if (itens.field(u"OBSERVACAO_CORPO"_s).isNull()) {
            n.Imprime(kTextoItem, itens);
        } else {
            ImprimeTextoLinhas(n.impressora, n.estado, Campo(itens, "OBSERVACAO_CORPO"), 20);
            n.Imprime(kDescontoSuframa, itens);
        }
    }
    ++n.estado.linha;
}

void ImprimeMotorista(NotaImpressa& n, platform::Connection& banco)
{
    const platform::Result r =
        banco.exec(QString::fromUtf8(kMotorista), {{u"SEQUENCIAL_ROMANEIO"_s, n.nota.field(u"SEQUENCIAL_ROMANEIO"_s).value()}});
    if (r.rowCount() == 0) return;
    n.impressora.Imp(67, 12, r.value(0, u"NOME_MOTORISTA"_s).toString());
    n.impressora.Imp(67, 133, DocumentoTransportadora(r.value(0, u"CPF_CNPJ"_s).toString(), r.value(0, u"TIPO_ENTIDADE"_s).toString()));
}

void CorpoFulvaro(NotaImpressa& n)
{
    platform::Connection& banco = frame::Data_Base();
    const platform::Query& nota = n.nota;
    n.Imprime(kCabecalho);
    n.estado.suframa = SuframaValida(nota.field(u"VALIDA_SUFRAMA"_s).asFloat() != 0, Campo(nota, "SUFRAMA"),
                                     nota.field(u"DATA_EMISSAO"_s).asDate(), nota.field(u"DATA_VALIDADE_SUFRAMA"_s).asDate());
    // The titles renumbered to the form number before they print, in preview too; a note in "I"
    // keeps its titles as recorded.
    ImprimeTitulosAcross(n, n.AbreFatura(), 25, 27, 28);

    platform::Query& itens = n.AbreItens(n.notas.Q_Item_Nota_Frig);
    ImprimeItens(n, itens);
    n.ImprimeObservacoes(133, 20);
    // A longer note is refused: the cycle drops its job and leaves it unrecorded.
    VerificaLimiteItens(n.estado, kLimiteItens);

    const platform::Query& parametros = n.AbreParametros();
    // The freight type of the items' current (last) row: a text row has none, and no rule then.
    const platform::Query& frete = n.AbreFrete(itens.isEmpty() ? QString() : Campo(itens, "TIPO_FRETE"));
    n.estado.textos.insert(u"FRETE"_s,
                           FreteImpresso(parametros.field(u"IMPRIME_FRETE_NOTA"_s).asFloat() != 0,
                                         frete.isEmpty() ? 0 : frete.field(u"TIPO_FRETE"_s).asInteger(),
                                         nota.field(u"FRETE"_s).asFloat(), QString::fromUtf8(kValor)));
    n.Imprime(kTotais);
    ImprimeMotorista(n, banco);
    n.Imprime(kTransporte);

    if (n.estado.suframa) {
        n.impressora.Imp(kLinhaSuframa, 12, u"CADASTRO SUFRAMA Nº "_s + Campo(nota, "SUFRAMA"));
    } else if (!Campo(nota, "UF_CLIENTE").isEmpty()) {
        if (const std::optional<double> tabela = TabelaPauta(banco, EtiquetaPrograma::Prg8163)) {
            const QHash<double, double> precos =
                PrecosPauta(banco, EtiquetaPrograma::Prg8163, nota.field(u"SEQUENCIAL_NOTA_SAIDA"_s).asFloat(), *tabela);
            ImprimePautaFiscal(n.impressora, itens, precos, GradePautaSilvadro());
        }
    }
}

} // namespace

void ImpressaoNotaSaidaFulvaro(invoicing::TF_Nota_Faturada& notas) { ImprimeNotas(notas, kLeiaute, CorpoFulvaro); }

void impressao_nota_saida_fulvaro(invoicing::TF_Nota_Faturada& notas) { ImpressaoNotaSaidaFulvaro(notas); }

} // namespace tulva::layouts::outgoing_notes
