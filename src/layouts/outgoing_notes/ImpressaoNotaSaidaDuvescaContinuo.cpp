// Duvesca's continuous form: the items of the Duvesca form at the places of the continuous paper,
// a note going on over as many pages as it needs (no capacity message), each page with the number
// and header blocks and the stub's form number, a full page closed by "A TRANSPORTAR" and its
// asterisks, the next opened by "DE TRANSPORTE"; the amount in words on as many lines as it takes,
// at most four titles, observations of any length, the freight line with the ICMS on freight for
// a plant in "MS", and an open-ended NCM list.
#include "layouts/outgoing_notes/ImpressaoNotaSaidaDuvesca.h"

#include "frame/Rotinas.h"
#include "frame/Texto.h"
#include "invoicing/TF_Nota_Faturada.h"
#include "layouts/base/Continuacao.h"
#include "layouts/base/PedacosTexto.h"
#include "layouts/base/ProdutorMotorista.h"
#include "layouts/base/ResumoIcms.h"
#include "platform/Connection.h"
#include "platform/Numbers.h"
#include "platform/Query.h"
#include "platform/printing/MatrixPrinter.h"

#include <algorithm>
#include <optional>

namespace tulva::layouts::outgoing_notes {

using namespace Qt::StringLiterals;

namespace {

const char* const kValor = "###,###,##0.00";
const char* const kResumo = "#,###,##0.00";
const char* const kTransporte = "##,###,##0.00";

// ImprimeCabecalhoContinuo: the number, the header and the stub's form number, on every page.
const Bloco kNumero = {
    {3, 102,  padrao,    literal("XX")},
    {4, 147,  expandido, numeroFormulario("000000")},
    {85, 147, expandido, numeroFormulario("000000")},
};

const Bloco kCabecalho = {
    {10, 3,   comp17, campo("DESCRICAO_NATUREZA_OPERACAO", corte(40))},
    {10, 55,  padrao, cfop("CODIGO_NATUREZA_OPERACAO")},
    {13, 3,   padrao, campo("NOME_CLIENTE")},
    {13, 104, padrao, documento("CGC_CLIENTE", "00.000.000/0000-00")},
    {13, 150, padrao, campo("DATA_EMISSAO")},
    {15, 3,   padrao, campo("ENDERECO_CLIENTE")},
    {15, 90,  padrao, campo("BAIRRO_CLIENTE")},
    {15, 119, padrao, campo("CEP_CLIENTE")},
    {15, 150, padrao, campo("DATA_SAIDA")},
    {17, 3,   padrao, campo("CIDADE_CLIENTE")},
    {17, 64,  padrao, campo("FONE_CLIENTE")},
    {17, 93,  padrao, campo("UF_CLIENTE")},
    {17, 103, padrao, quando(estrangeiro, literal("ISENTO"), campo("INSCRICAO_ESTADUAL_CLIENTE"))},
    {17, 150, padrao, campo("HORA_SAIDA")},
};

// An item with a billing unit prints its quantity in the weight column.
const Condicao porUnidade = [](const Contexto& c) { return !c.linha.field(u"CODIGO_UNIDADE_MEDIDA_FATURAM"_s).isNull(); };

const Bloco kProduto = {
    {item, 2,   padrao, mascara("CODIGO_PRODUTO", "#######", retRec(7))},
    {item, 14,  padrao, campo("DESCRICAO", corte(40))},
    {item, 61,  padrao, quando(naoZero("QUANTIDADE"), mascara("QUANTIDADE", "00#.###", alinhaDireita(8)))},
    {item, 71,  padrao, campo("CODIGO_CLASSIFICACAO", corte(5))},
    {item, 79,  padrao, campo("CODIGO_SITUACAO_TRIBUTARIA")},
    {item, 89,  padrao, campo("CODIGO_UNIDADE_MEDIDA", corte(3))},
    {item, 100, padrao, quando(porUnidade, mascara("QUANTIDADE", "00#.###", alinhaDireita(8)),
                               mascara("PESO_LIQUIDO", "#####.00", alinhaDireita(10)))},
    {item, 120, padrao, mascara("VALOR_UNITARIO", kValor, retRec(10))},
    {item, 140, padrao, mascara("TOTAL_ITEM", kValor, retRec(10))},
    {item, 153, padrao, quando(semSuframa, mascara("ALIQUOTA_ICMS", "#0.0"))},
};

const Bloco kTextoItem = {
    {item, 14,  padrao, campo("DESCRICAO", corte(50))},
    {item, 140, padrao, quando(maiorQueZero("TOTAL_ITEM"), mascara("TOTAL_ITEM", kValor, retRec(10)))},
};

const Bloco kDescontoSuframa = {
    {item, 140, padrao, quando(naoZero("DESCONTO_SUFRAMA"), mascara("DESCONTO_SUFRAMA", kValor, retRec(10)))},
};

const Bloco kClausulaFrete = {
    {item, 11, padrao, literal("VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ ")
                           + mascara("FRETE", "#,###,##0.00")},
};

// A plant in "MS": the freight's base, its ICMS at the destination's freight rate and the rate.
const Bloco kIcmsFrete = {
    {item, 11, padrao, literal("Base Cálculo FRETE:")},
    {item, 30, padrao, mascara("FRETE", "#,###,##0.00", alinhaDireita(9))},
    {item, 42, padrao, literal("Valor ICMS Frete:")},
    {item, 58, padrao, texto("ICMS_FRETE")},
    {item, 67, padrao, literal(" Aliq:")},
    {item, 74, padrao, texto("ALIQUOTA_FRETE")},
};

const Bloco kTotais = {
    {57, 19,  padrao, mascara("BASE_ICMS", kValor)},
    {57, 50,  padrao, mascara("IMPOSTO_ICMS", kValor)},
    {57, 85,  padrao, mascara("BASE_ICMS_SUBSTITUICAO", kValor)},
    {57, 115, padrao, mascara("IMPOSTO_ICMS_SUBSTITUICAO", kValor)},
    {57, 145, padrao, mascara("TOTAL_PRODUTOS", kValor)},
    {59, 19,  padrao, texto("FRETE")},   // FreteImpresso
    {59, 50,  padrao, literal("0,00")},  // insurance
    {59, 85,  padrao, mascara("DESPESAS_ACESSORIAS", kValor)},
    {59, 115, padrao, mascara("VALOR_TOTAL_IPI", kValor)},
    {59, 145, padrao, mascara("VALOR_TOTAL", kValor)},
};

const Bloco kTransportador = {
    {63, 3,   padrao, campo("RAZAO_SOCIAL_TRANSPORTADORA")},
    {63, 99,  padrao, campo("TIPO_FRETE")},
    {63, 107, comp12, campo("PLACA_VEICULO")},
    {63, 133, padrao, campo("CGC_TRANSPORTADORA")},
    {65, 3,   padrao, campo("ENDERECO_TRANSPORTADORA")},
    {65, 96,  padrao, campo("CIDADE_TRANSPORTADORA")},
    {65, 126, padrao, campo("UF_TRANSPORTADORA")},
    {65, 133, padrao, campo("INSCRICAO_ESTADUAL_TRANSP")},
};

const Bloco kVolumes = {
    {67, 11,  padrao, quando(naoZero("QUANTIDADE_VOLUMES"), campo("QUANTIDADE_VOLUMES"))},
    {67, 23,  padrao, campo("ESPECIE_VOLUMES")},
    {67, 55,  padrao, campo("MARCA")},
    {67, 125, padrao, mascara("PESO_BRUTO", "###.00", alinhaDireita(10))},
    {67, 149, padrao, mascara("PESO_LIQUIDO", "###.00", alinhaDireita(10))},
};

const Bloco kPedido = {
    {70, 23, padrao, literal("Pedido No. - ") + campo("NUMERO_PEDIDO")},
};

const Bloco kResumoLinha = {
    // Six wide, not seven: the base starts on 93 and a seventh column lost the CFOP's last digit.
    {item, 87,  padrao, campo("CODIGO_NATUREZA_OPERACAO", alinhaDireita(6))},
    {item, 93,  padrao, mascara("BASE_CALCULO", kResumo, alinhaDireita(12))},
    {item, 110, padrao, campo("OBSERVACAO", alinhaEsquerda(22))},
    {item, 125, padrao, mascara("IMPOSTO_DEBITADO", kResumo, alinhaDireita(12))},
    {item, 143, padrao, mascara("ALIQUOTA", "##0.00")},
};

const Bloco kCanhoto = {
    {85, 40,  padrao, Cortado(literal("Cliente: ") + campo("NOME_CLIENTE"), 60)},
    {85, 108, padrao, literal("Valor Total: ") + mascara("VALOR_TOTAL", kValor)},
};

// PreencheAsteriscos: the totals, carrier and volume places of a page that goes on over.
const Bloco kAsteriscos = {
    {57, 19,  padrao, literal("********")}, {57, 50, padrao, literal("********")}, {57, 85, padrao, literal("********")},
    {57, 115, padrao, literal("********")}, {57, 145, padrao, literal("********")},
    {59, 19,  padrao, literal("********")}, {59, 50, padrao, literal("********")}, {59, 85, padrao, literal("********")},
    {59, 115, padrao, literal("********")}, {59, 145, padrao, literal("********")},
    {63, 2,   padrao, literal("********")}, {63, 99, padrao, literal("*")}, {63, 107, padrao, literal("********")},
    {63, 133, padrao, literal("********")},
    {65, 2,   padrao, literal("********")}, {65, 96, padrao, literal("********")}, {65, 126, padrao, literal("**")},
    {65, 133, padrao, literal("********")},
    {67, 5,   padrao, literal("********")}, {67, 23, padrao, literal("********")}, {67, 128, padrao, literal("********")},
    {67, 151, padrao, literal("********")},
};

const DescricaoLeiaute kLeiaute = {
    .impressora = &invoicing::TF_Nota_Faturada::RDprint,
    .geometria = {88, 165, platform::LinesPerInch::Oito, platform::Pitch::S20cpp, true},
    .numeroTitulos = NumeroTitulos::Formulario,
};

QString Campo(const platform::Dataset& d, const char* nome) { return d.field(QString::fromUtf8(nome)).asString(); }

// The state of the note's issuing company, for the freight line.
QString UfEmpresa(platform::Connection& banco, const platform::Dataset& nota)
{
    return banco
        .scalar(u"/*PRG#6197*/ SELECT e.uf FROM tulva_mat.nota_saida ns"
                "  JOIN tulva_fis.empresa e ON e.codigo_empresa = ns.codigo_empresa"
                " WHERE ns.sequencial_nota_saida = :nota_saida"_s,
                {{u"nota_saida"_s, nota.field(u"SEQUENCIAL_NOTA_SAIDA"_s).value()}})
        .toString()
        .trimmed();
}

// The places of one continuous form; the plants' forms are deltas over the continuous form's.
struct FormaContinua {
    const Bloco& numero;    // with the stub's form number: ImprimeCabecalhoContinuo
    const Bloco& cabecalho;
    int linhaItens;         // the line above a page's first row
    int capacidade;         // rows a page (VerificaContinuacao)
    const Bloco& asteriscos; // PreencheAsteriscos
    std::optional<int> linhaExtenso; // the line above the amount in words' first line; none: not printed
    int primeiraLinhaTitulos;
    std::vector<PosicaoTitulo> titulos;
    const Bloco& produto;
    const Bloco& textoItem;
    const Bloco& descontoSuframa;
    int colunaObservacao;
    bool linhaAntesObservacoes; // one blank line, not counted, before the observations
    enum class Frete { PorEstado, Clausula, Nenhum } frete;
    const Bloco& totais;
    const Bloco& transportador;
    const Bloco& volumes;
    const Bloco& pedido;
    int linhaProdutor, colunaProdutor;
    bool produtorEmpresa9;  // the settings give company 9's legal name too, beside 2's and 6's
    int linhaSuframa, colunaSuframa;
    int linhaResumo;        // the line above the ICMS summary's first row
    const Bloco& resumo;
    bool pauta;
    // The NCM list: four a line from 76 (the continuous form), or one a line at column 3 from
    // `linhaNcm`, below the ICMS summary when that reaches it.
    std::optional<int> linhaNcm;
    int linhaMotorista;
    const Bloco& canhoto;
};

// VerificaContinuacao: a row counted past the capacity of its page breaks it before it prints;
// the carry lines always print, a running total of 0,00 too.
DescricaoContinuacao Continuacao(const FormaContinua& f)
{
    DescricaoContinuacao d;
    d.capacidade = f.capacidade;
    d.linhaInicial = f.linhaItens;
    d.aTransportar = {"A TRANSPORTAR....           ", kTransporte, 10};
    d.deTransporte = {"DE TRANSPORTE....           ", kTransporte, 10};
    d.quandoDeTransporte = TotalTransporte::Sempre;
    d.preenchimento = &f.asteriscos;
    return d;
}

// The NCM list: the continuous form's four a line from 76, as many lines as the entries take; a
// plant's one a line at column 3 from its line, or from the line under the ICMS summary's last
// row when the summary reaches that far (the two once covered each other).
GradeNcm GradeClassificacoes(const FormaContinua& f, int entradas, int ultimaLinhaResumo)
{
    if (!f.linhaNcm) {
        GradeNcm grade{{}, {88, 104, 120, 136}};
        for (int linha = 76; int(grade.linhas.size()) * 4 < entradas; ++linha) grade.linhas.push_back(linha);
        return grade;
    }
    GradeNcm grade{{}, {3}};
    const int primeira = std::max(*f.linhaNcm, ultimaLinhaResumo + 1);
    for (int i = 0; i < entradas; ++i) grade.linhas.push_back(primeira + i);
    return grade;
}

void CorpoContinuo(NotaImpressa& n, const FormaContinua& f)
{
    platform::Connection& banco = frame::Data_Base();
    const auto cabecalho = [&n, &f] {
        n.Imprime(f.numero);
        n.Imprime(f.cabecalho);
    };
    cabecalho();
    n.estado.suframa = SuframaValida(n.nota.field(u"VALIDA_SUFRAMA"_s).asFloat() != 0, Campo(n.nota, "SUFRAMA"),
                                     n.nota.field(u"DATA_EMISSAO"_s).asDate(),
                                     n.nota.field(u"DATA_VALIDADE_SUFRAMA"_s).asDate());
    platform::Query& fatura = n.AbreFatura();

    // The amount in words, 80 characters a line from the line after `linhaExtenso`, as many lines
    // as it takes; the browser's extenso is left empty.
    if (f.linhaExtenso) {
        n.notas.extenso = invoicing::TF_Nota_Faturada::Extenso1(n.nota.field(u"VALOR_TOTAL"_s).asFloat());
        n.estado.linha = *f.linhaExtenso + 1;
        ImprimePedacos(n.impressora, n.estado, PedacosAteOFim(n.notas.extenso, 80), 17);
        n.notas.extenso.clear();
    }
    ImprimeTitulos(n, fatura, f.primeiraLinhaTitulos, f.titulos);

    platform::Query& itens = n.AbreItens(n.notas.Q_Item_Nota_Frig);
    const DescricaoContinuacao continuacao = Continuacao(f);
    PaginasNota paginas(continuacao, n.estado, {&n.impressora, [&n](const Bloco& b) { n.Imprime(b); }, cabecalho});
    // A row: counted on its page and in the note, through the break rule, then printed.
    const auto linha = [&](double valor = 0) {
        paginas.Linha();
        paginas.Conta(1, valor);
        ++n.estado.linhasItens;
    };
    QString tipoFrete; // of the last product row
    for (itens.first(); !itens.eof(); itens.next()) {
        const double total = itens.field(u"TOTAL_ITEM"_s).asFloat();
        if (!itens.field(u"CODIGO_PRODUTO"_s).isNull()) {
            tipoFrete = Campo(itens, "TIPO_FRETE");
            linha(total);
            ++n.estado.produtos;
            n.Imprime(f.produto, itens);
        } else if (itens.field(u"OBSERVACAO_CORPO"_s).isNull()) {
            linha(total); // a discount's or seal's amount counts, also when it is 0 or less
            n.Imprime(f.textoItem, itens);
        } else {
            linha();
            // ImprimeTextoLinhasContinuo: each further line of the text is a row of its page.
            ImprimeTextoLinhas(n.impressora, n.estado, Campo(itens, "OBSERVACAO_CORPO"), 11, [&] { linha(); });
            n.Imprime(f.descontoSuframa, itens);
        }
    }

    platform::Query& observacoes = n.AbreObservacoes();
    if (f.linhaAntesObservacoes) ++n.estado.linha;
    for (observacoes.first(); !observacoes.eof(); observacoes.next()) {
        QString resto = frame::JuntaLinhas(Campo(observacoes, "OBSERVACAO"));
        while (!resto.trimmed().isEmpty()) {
            linha();
            n.impressora.Imp(n.estado.linha, f.colunaObservacao, resto.left(143));
            resto.remove(0, 143);
        }
    }

    // The freight rule of the note's freight type, as its product rows carry it: the text rows
    // after them (a discount, the seal, a body observation) carry none, and a note ending on one
    // found no rule, its ICMS on freight printed at 0 %.
    const platform::Query& frete = n.AbreFrete(tipoFrete);
    const double valorFrete = n.nota.field(u"FRETE"_s).asFloat();
    if (valorFrete > 0 && f.frete != FormaContinua::Frete::Nenhum) {
        linha();
        if (f.frete == FormaContinua::Frete::Clausula || UfEmpresa(banco, n.nota) != u"MS"_s) {
            n.Imprime(kClausulaFrete);
        } else {
            const double aliquota = frete.isEmpty() ? 0 : frete.field(u"ALIQUOTA_ICMS"_s).asFloat();
            n.estado.textos.insert(u"ICMS_FRETE"_s,
                                   frame::AlinhaDireita(platform::formatFloat(u"##,##0.00"_s, valorFrete * aliquota / 100), 9));
            n.estado.textos.insert(u"ALIQUOTA_FRETE"_s, platform::formatFloat(u"##0.00"_s, aliquota));
            n.Imprime(kIcmsFrete);
        }
    }

    const platform::Query& parametros = n.AbreParametros();
    n.estado.textos.insert(u"FRETE"_s,
                           FreteImpresso(parametros.field(u"IMPRIME_FRETE_NOTA"_s).asFloat() != 0,
                                         frete.isEmpty() ? 0 : frete.field(u"TIPO_FRETE"_s).asInteger(), valorFrete,
                                         QString::fromUtf8(kValor)));
    n.Imprime(f.totais);
    n.Imprime(f.transportador);
    n.Imprime(f.volumes);
    n.Imprime(f.pedido);
    const QString produtor =
        LinhaProdutor(f.produtorEmpresa9 ? NomesProdutor::LeConfiguracao(u"nota_saida_duvesca"_s, {2, 6, 9})
                                         : NomesProdutor::LeConfiguracao(u"nota_saida_duvesca"_s, {2, 6}),
                      n.nota.field(u"CODIGO_EMPRESA"_s).value(), Campo(n.nota, "RAZAO_SOCIAL_EMPRESA"), Campo(n.nota, "SIF"));
    if (!produtor.isEmpty()) n.impressora.Imp(f.linhaProdutor, f.colunaProdutor, produtor);

    int ultimaLinhaResumo = 0;
    if (n.estado.suframa) {
        n.impressora.Imp(f.linhaSuframa, f.colunaSuframa, u"CADASTRO SUFRAMA Nº "_s + Campo(n.nota, "SUFRAMA"));
    } else if (!Campo(n.nota, "UF_CLIENTE").isEmpty()) {
        if (parametros.field(u"PERCENTUAL_BASE"_s).asFloat() == 0) {
            n.estado.linha = f.linhaResumo;
            ImprimeResumoIcms(n.impressora, n.estado, n.AbreResumo(), f.resumo);
            ultimaLinhaResumo = n.estado.linha;
        }
        // The plants' pauta values never let a product print: their forms have no pauta table.
        if (f.pauta) {
            if (const std::optional<double> tabela = TabelaPauta(banco, EtiquetaPrograma::Prg7780)) {
                const QHash<double, double> precos =
                    PrecosPauta(banco, EtiquetaPrograma::Prg7780, n.nota.field(u"SEQUENCIAL_NOTA_SAIDA"_s).asFloat(), *tabela);
                GradePauta pauta;
                pauta.colunaTitulo = 3;
                pauta.colunaProduto = 3;
                ImprimePautaFiscal(n.impressora, itens, precos, pauta);
            }
        }
    }

    const QStringList ncm =
        ClassificacoesNota(banco, EtiquetaPrograma::Prg7780, n.nota.field(u"SEQUENCIAL_NOTA_SAIDA"_s).asFloat());
    ImprimeClassificacoes(n.impressora, ncm, GradeClassificacoes(f, int(ncm.size()), ultimaLinhaResumo));
    if (const std::optional<QString> motorista =
            MotoristaCarga(banco, EtiquetaPrograma::Prg7780, n.nota.field(u"SEQUENCIAL_ROMANEIO"_s).value()))
        n.impressora.Imp(f.linhaMotorista, 2, (u"Motorista: "_s + *motorista).left(80));
    n.Imprime(f.canhoto);
}

const std::vector<PosicaoTitulo> kTitulos = {{0, 107, 130, 149}, {1, 107, 130, 149}, {2, 107, 130, 149}, {3, 107, 130, 149}};

const FormaContinua kContinuo = {
    .numero = kNumero,
    .cabecalho = kCabecalho,
    .linhaItens = 27,
    .capacidade = 25,
    .asteriscos = kAsteriscos,
    .linhaExtenso = 19,
    .primeiraLinhaTitulos = 21,
    .titulos = kTitulos,
    .produto = kProduto,
    .textoItem = kTextoItem,
    .descontoSuframa = kDescontoSuframa,
    .colunaObservacao = 14,
    .linhaAntesObservacoes = false,
    .frete = FormaContinua::Frete::PorEstado,
    .totais = kTotais,
    .transportador = kTransportador,
    .volumes = kVolumes,
    .pedido = kPedido,
    .linhaProdutor = 71,
    .colunaProdutor = 3,
    .produtorEmpresa9 = false,
    .linhaSuframa = 73,
    .colunaSuframa = 3,
    .linhaResumo = 71,
    .resumo = kResumoLinha,
    .pauta = true,
    .linhaNcm = std::nullopt,
    .linhaMotorista = 78,
    .canhoto = kCanhoto,
};

// The plants' forms on the continuous paper: Iguatemi and Jiparana. Their product rows share
// one table; no amount in words on Iguatemi, no freight line either; no pauta table on either.
const Bloco kProdutoPlanta = {
    {item, 1,   padrao, mascara("CODIGO_PRODUTO", "#######", retRec(7))},
    {item, 10,  padrao, campo("DESCRICAO", corte(40))},
    {item, 53,  padrao, quando(naoZero("QUANTIDADE"), mascara("QUANTIDADE", "00#.###", alinhaDireita(8)))},
    {item, 64,  padrao, campo("CODIGO_CLASSIFICACAO", corte(5))},
    {item, 70,  padrao, campo("CODIGO_SITUACAO_TRIBUTARIA")},
    {item, 75,  padrao, campo("CODIGO_UNIDADE_MEDIDA", corte(3))},
    // Nine wide, not ten: the unit value starts on 88 and a tenth column lost the weight's last digit.
    {item, 79,  padrao, quando(porUnidade, mascara("QUANTIDADE", "00#.###", alinhaDireita(8)),
                               mascara("PESO_LIQUIDO", "#####.00", alinhaDireita(9)))},
    {item, 88,  padrao, mascara("VALOR_UNITARIO", kValor, retRec(10))},
    {item, 110, padrao, mascara("TOTAL_ITEM", kValor, retRec(10))},
    {item, 132, padrao, quando(semSuframa, mascara("ALIQUOTA_ICMS", "#0.0"))},
};

const Bloco kTextoItemPlanta = kTextoItem.trocando({
    {item, 14, padrao, {}}, {item, 10, padrao, campo("DESCRICAO", corte(50))},
});

// Iguatemi.
const Bloco kNumeroIguatemi = {
    {3, 104,  padrao,    literal("XX")},
    {1, 147,  expandido, numeroFormulario("000000")},
    {81, 147, expandido, numeroFormulario("000000")},
};

const Bloco kCabecalhoIguatemi = {
    {9, 2,    comp20, campo("DESCRICAO_NATUREZA_OPERACAO", corte(40))},
    {9, 48,   padrao, cfop("CODIGO_NATUREZA_OPERACAO")},
    {13, 3,   padrao, campo("NOME_CLIENTE")},
    {13, 104, padrao, documento("CGC_CLIENTE", "00.000.000/0000-00")},
    {13, 150, padrao, campo("DATA_EMISSAO")},
    {16, 3,   padrao, campo("ENDERECO_CLIENTE")},
    {16, 90,  padrao, campo("BAIRRO_CLIENTE")},
    {16, 119, padrao, campo("CEP_CLIENTE")},
    {16, 150, padrao, campo("DATA_SAIDA")},
    {19, 3,   padrao, campo("CIDADE_CLIENTE")},
    {19, 66,  padrao, campo("FONE_CLIENTE")},
    {19, 95,  padrao, campo("UF_CLIENTE")},
    {19, 103, padrao, quando(estrangeiro, literal("ISENTO"), campo("INSCRICAO_ESTADUAL_CLIENTE"))},
    {19, 150, padrao, campo("HORA_SAIDA")},
};

const Bloco kTotaisIguatemi = {
    {53, 18,  padrao, mascara("BASE_ICMS", kValor)},
    {53, 45,  padrao, mascara("IMPOSTO_ICMS", kValor)},
    {53, 80,  padrao, mascara("BASE_ICMS_SUBSTITUICAO", kValor)},
    {53, 110, padrao, mascara("IMPOSTO_ICMS_SUBSTITUICAO", kValor)},
    {53, 145, padrao, mascara("TOTAL_PRODUTOS", kValor)},
    {56, 19,  padrao, texto("FRETE")},
    {56, 45,  padrao, literal("0,00")},
    {56, 80,  padrao, mascara("DESPESAS_ACESSORIAS", kValor)},
    {56, 110, padrao, mascara("VALOR_TOTAL_IPI", kValor)},
    {56, 145, padrao, mascara("VALOR_TOTAL", kValor)},
};

const Bloco kTransportadorIguatemi = {
    {60, 3,   padrao, campo("RAZAO_SOCIAL_TRANSPORTADORA")},
    {60, 92,  padrao, campo("TIPO_FRETE")},
    {60, 98,  comp12, campo("PLACA_VEICULO")},
    {60, 133, padrao, campo("CGC_TRANSPORTADORA")},
    {62, 3,   padrao, campo("ENDERECO_TRANSPORTADORA")},
    {62, 80,  padrao, campo("CIDADE_TRANSPORTADORA")},
    {62, 119, padrao, campo("UF_TRANSPORTADORA")},
    {62, 133, padrao, campo("INSCRICAO_ESTADUAL_TRANSP")},
};

const Bloco kVolumesIguatemi = {
    {65, 11,  padrao, quando(naoZero("QUANTIDADE_VOLUMES"), campo("QUANTIDADE_VOLUMES"))},
    {65, 23,  padrao, campo("ESPECIE_VOLUMES")},
    {65, 55,  padrao, campo("MARCA")},
    {65, 117, padrao, mascara("PESO_BRUTO", "###.00", alinhaDireita(10))},
    {65, 145, padrao, mascara("PESO_LIQUIDO", "###.00", alinhaDireita(10))},
};

const Bloco kPedidoIguatemi = {
    {67, 23, padrao, literal("Pedido No. - ") + campo("NUMERO_PEDIDO")},
};

const Bloco kResumoIguatemi = {
    {item, 3,  padrao, campo("CODIGO_NATUREZA_OPERACAO", alinhaDireita(7))},
    {item, 10, padrao, mascara("BASE_CALCULO", kResumo, alinhaDireita(12))},
    {item, 26, padrao, campo("OBSERVACAO", alinhaEsquerda(22))},
    {item, 44, padrao, mascara("IMPOSTO_DEBITADO", kResumo, alinhaDireita(12))},
    {item, 60, padrao, mascara("ALIQUOTA", "##0.00")},
};

const Bloco kCanhotoIguatemi = {
    {84, 2,  padrao, Cortado(literal("Cliente: ") + campo("NOME_CLIENTE"), 60)},
    {84, 68, padrao, literal("Valor Total: ") + mascara("VALOR_TOTAL", kValor)},
};

const Bloco kAsteriscosIguatemi = {
    {53, 18,  padrao, literal("********")}, {53, 45, padrao, literal("********")}, {53, 80, padrao, literal("********")},
    {53, 110, padrao, literal("********")}, {53, 145, padrao, literal("********")},
    {56, 19,  padrao, literal("********")}, {56, 45, padrao, literal("********")}, {56, 80, padrao, literal("********")},
    {56, 110, padrao, literal("********")}, {56, 145, padrao, literal("********")},
    {60, 2,   padrao, literal("********")}, {60, 92, padrao, literal("*")}, {60, 98, padrao, literal("********")},
    {60, 133, padrao, literal("********")},
    {62, 3,   padrao, literal("********")}, {62, 80, padrao, literal("********")}, {62, 119, padrao, literal("**")},
    {62, 133, padrao, literal("********")},
    {65, 5,   padrao, literal("********")}, {65, 23, padrao, literal("********")}, {65, 117, padrao, literal("********")},
    {65, 145, padrao, literal("********")},
};

// Four titles on the left (lines 22-25), then five on the right (22-26).
const std::vector<PosicaoTitulo> kTitulosIguatemi = {
    {0, 22, 34, 50}, {1, 22, 34, 50}, {2, 22, 34, 50}, {3, 22, 34, 50},
    {0, 60, 75, 85}, {1, 60, 75, 85}, {2, 60, 75, 85}, {3, 60, 75, 85}, {4, 60, 75, 85},
};

const FormaContinua kIguatemi = {
    .numero = kNumeroIguatemi,
    .cabecalho = kCabecalhoIguatemi,
    .linhaItens = 27,
    .capacidade = 24,
    .asteriscos = kAsteriscosIguatemi,
    .linhaExtenso = std::nullopt,
    .primeiraLinhaTitulos = 22,
    .titulos = kTitulosIguatemi,
    .produto = kProdutoPlanta,
    .textoItem = kTextoItemPlanta,
    .descontoSuframa = kDescontoSuframa,
    .colunaObservacao = 10,
    .linhaAntesObservacoes = false,
    .frete = FormaContinua::Frete::Nenhum,
    .totais = kTotaisIguatemi,
    .transportador = kTransportadorIguatemi,
    .volumes = kVolumesIguatemi,
    .pedido = kPedidoIguatemi,
    .linhaProdutor = 68,
    .colunaProdutor = 3,
    .produtorEmpresa9 = false,
    .linhaSuframa = 69,
    .colunaSuframa = 3,
    .linhaResumo = 70,
    .resumo = kResumoIguatemi,
    .pauta = false,
    .linhaNcm = 73,
    .linhaMotorista = 76,
    .canhoto = kCanhotoIguatemi,
};

// Jiparana: the continuous form's header a line higher, its totals, carrier and volumes five.
const Bloco kNumeroJiparana = {
    {2, 102,  padrao,    literal("XX")},
    {3, 145,  expandido, numeroFormulario("000000")},
    {83, 145, expandido, numeroFormulario("000000")},
};

const Bloco kCabecalhoJiparana = kCabecalho.deslocando(-1);

const Bloco kPedidoJiparana = {
    {65, 3, padrao, literal("Pedido No. - ") + campo("NUMERO_PEDIDO")},
};

const Bloco kResumoJiparana = {
    {item, 3,  padrao, campo("CODIGO_NATUREZA_OPERACAO", alinhaDireita(7))},
    {item, 12, padrao, mascara("BASE_CALCULO", kResumo, alinhaDireita(12))},
    {item, 26, padrao, campo("OBSERVACAO", alinhaEsquerda(22))},
    {item, 46, padrao, mascara("IMPOSTO_DEBITADO", kResumo, alinhaDireita(12))},
    {item, 65, padrao, mascara("ALIQUOTA", "##0.00")},
};

// The stub as the continuous form's a line higher, and the form number again after it.
const Bloco kCanhotoJiparana = kCanhoto.trocando({
    {85, 40, padrao, {}}, {84, 40, padrao, Cortado(literal("Cliente: ") + campo("NOME_CLIENTE"), 60)},
    {85, 108, padrao, {}}, {84, 108, padrao, literal("Valor Total: ") + mascara("VALOR_TOTAL", kValor)},
    {69, 108, padrao, numeroFormulario("000000")},
});

const Bloco kAsteriscosJiparana = kAsteriscos.deslocando(-5).trocando({
    {60, 2, padrao, {}}, {60, 3, padrao, literal("********")},
    {62, 128, padrao, {}}, {62, 125, padrao, literal("********")},
    {62, 151, padrao, {}}, {62, 149, padrao, literal("********")},
});

const std::vector<PosicaoTitulo> kTitulosJiparana = {{0, 107, 130, 149}, {1, 107, 130, 149}, {2, 107, 130, 149},
                                                     {3, 107, 130, 149}, {4, 107, 130, 149}, {5, 107, 130, 149}};

const Bloco kTotaisJiparana = kTotais.deslocando(-5);
const Bloco kTransportadorJiparana = kTransportador.deslocando(-5);
const Bloco kVolumesJiparana = kVolumes.deslocando(-5);

const FormaContinua kJiparana = {
    .numero = kNumeroJiparana,
    .cabecalho = kCabecalhoJiparana,
    .linhaItens = 26,
    .capacidade = 25,
    .asteriscos = kAsteriscosJiparana,
    .linhaExtenso = 18,
    .primeiraLinhaTitulos = 19,
    .titulos = kTitulosJiparana,
    .produto = kProdutoPlanta,
    .textoItem = kTextoItemPlanta,
    .descontoSuframa = kDescontoSuframa,
    .colunaObservacao = 14,
    .linhaAntesObservacoes = true,
    .frete = FormaContinua::Frete::Clausula,
    .totais = kTotaisJiparana,
    .transportador = kTransportadorJiparana,
    .volumes = kVolumesJiparana,
    .pedido = kPedidoJiparana,
    .linhaProdutor = 66,
    .colunaProdutor = 3,
    .produtorEmpresa9 = true,
    .linhaSuframa = 67,
    .colunaSuframa = 3,
    .linhaResumo = 68,
    .resumo = kResumoJiparana,
    .pauta = false,
    .linhaNcm = 70,
    .linhaMotorista = 75,
    .canhoto = kCanhotoJiparana,
};

} // namespace

void ImpressaoNotaSaidaDuvescaContinuo(invoicing::TF_Nota_Faturada& notas)
{
    ImprimeComPlantas(notas, kLeiaute, [](NotaImpressa& n) { CorpoContinuo(n, kContinuo); });
}

void ImpressaoNotaSaidaIguatemi(invoicing::TF_Nota_Faturada& notas)
{
    ImprimeComPlantas(notas, kLeiaute, [](NotaImpressa& n) { CorpoContinuo(n, kIguatemi); });
}

void ImpressaoNotaSaidaDuvescaJiparana(invoicing::TF_Nota_Faturada& notas)
{
    ImprimeComPlantas(notas, kLeiaute, [](NotaImpressa& n) { CorpoContinuo(n, kJiparana); });
}

void impressao_nota_saida_duvesca_continuo(invoicing::TF_Nota_Faturada& notas) { ImpressaoNotaSaidaDuvescaContinuo(notas); }
void impressao_nota_saida_iguatemi(invoicing::TF_Nota_Faturada& notas) { ImpressaoNotaSaidaIguatemi(notas); }
void impressao_nota_saida_duvesca_jiparana(invoicing::TF_Nota_Faturada& notas) { ImpressaoNotaSaidaDuvescaJiparana(notas); }

} // namespace tulva::layouts::outgoing_notes
