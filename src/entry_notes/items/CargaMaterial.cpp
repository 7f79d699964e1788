// The material load of an entry item as a function from what its queries read to what it writes.
#include "entry_notes/items/CargaMaterial.h"

#include "entry_notes/items/AberturaItem.h"

namespace tulva::entry_notes::items {

const char* const MsgMaterialNaoCadastrado = "Código Informado não é um material cadastrado!";
const char* const MsgMaterialBloqueado = "Código informado pertence a um material Bloqueado, verifique!";
const char* const MsgSemAlmoxarifado = "Este material não possui almoxarifado !";
const char* const MsgMaterialFornecedorNaoCadastrado = "Código Material Fornecedor não Cadastrado !";

QString MensagemIva(const QString& codigoMaterial, const QString& nomeMaterial)
{
    return QStringLiteral("ATENÇÃO! \rO Produto informado ") + codigoMaterial + QStringLiteral(" - ") + nomeMaterial +
           QStringLiteral("\r não possui Parametros IVA cadastrado para o mesmo! Por favor, verifique!");
}

QVariant ResultadoCarga::valor(const QString& coluna) const
{
    QVariant v;
    for (const auto& [c, x] : valores)
        if (c.compare(coluna, Qt::CaseInsensitive) == 0) v = x;
    return v;
}

bool ResultadoCarga::escreve(const QString& coluna) const
{
    for (const auto& [c, x] : valores)
        if (c.compare(coluna, Qt::CaseInsensitive) == 0) return true;
    return false;
}

ResultadoCarga CarregaMaterial(const MaterialLido& m, const ContextoCarga& c)
{
    ResultadoCarga r;
    if (!m.existe) {
        r.recusa = QString::fromUtf8(MsgMaterialNaoCadastrado);
        return r;
    }
    r.bloqueado = m.situacao == u"B";

    auto escreve = [&](const char* coluna, QVariant v) { r.valores.emplace_back(QString::fromLatin1(coluna), std::move(v)); };

    QString nome = m.nome;
    if (c.possuiBoletim && !m.descricaoExportacao.isEmpty())
        nome = m.descricaoExportacao;
    else if (c.possuiBoletim && !m.descricaoFaturamento.isEmpty())
        nome = m.descricaoFaturamento;
    escreve("NOME_MATERIAL", nome);
    escreve("UNIDADE_ENTRADA", m.codigoUnidade);
    escreve("DESC_UNIDADE_ENTRADA", m.descricaoUnidade);
    escreve("DESTACA_IPI_BASE_CALCULO_ICMS", m.destacaIpiBaseIcms);
    escreve("CODIGO_NCM", m.codigoNcm);
    escreve("NCM", m.ncm);
    escreve("POSSUI_COMPOSICAO", m.possuiComposicao ? 1 : 0);
    escreve("ID_CLASSIFICACAO_FISCAL", m.idClassificacaoFiscal);
    r.formatoCaixas = m.possuiComposicao ? QStringLiteral(",0.00") : QStringLiteral(",0");

    if (c.codigoPaisEmpresa == PaisIva) {
        if (m.iva) {
            escreve("CODIGO_NATUREZA_OPERACAO", m.iva->codigoCfop);
            escreve("CODIGO_SITUACAO_TRIBUTARIA", m.iva->rubro);
            escreve("IVA_INCISO", m.iva->inciso);
            escreve("IVA_CAIXA", m.iva->caixa);
            escreve("ICMS", m.iva->aliquota);
            r.ivaTravado = true;
        } else {
            r.erroIva = MensagemIva(m.codigo, nome);
        }
    }

    if (c.unidadeItemNula && m.unidadeCompra && !m.unidadeCompra->isEmpty())
        escreve("CODIGO_UNIDADE_MEDIDA", *m.unidadeCompra);
    r.reabreUnidades = true;

    const bool codigoNaoZero = !m.codigo.trimmed().isEmpty() && m.codigo.trimmed() != u"0";
    if (c.itemNovo && codigoNaoZero) {
        std::optional<qlonglong> almoxarifado;
        if (m.almoxarifadoMaterial && m.almoxarifadoMaterialDaEmpresa)
            almoxarifado = m.almoxarifadoMaterial;
        else if (m.menorAlmoxarifadoAtivo)
            almoxarifado = m.menorAlmoxarifadoAtivo;
        else
            almoxarifado = m.almoxarifadoMaterial;
        if (!almoxarifado) {
            r.recusa = QString::fromUtf8(MsgSemAlmoxarifado);
            return r;
        }
        escreve("CODIGO_ALMOXARIFADO", *almoxarifado);
        r.saidaAlmoxarifado = true;

        if (m.possuiParametroDesconto && m.descontoAutomaticoCusto == 1)
            escreve("PERCENTUAL_DESCONTO", m.substituicaoPisCofins != 0 ? 0.0 : m.percentualDescontoCusto);
    }

    if (c.emEdicao && c.transferencia == 0) {
        r.abaLote = m.utilizaLoteValidade == u"S";
        escreve("UTILIZA_LOTE_VALIDADE", m.utilizaLoteValidade);
        int aplicacao = c.aplicacaoDiretaItem;
        if (m.tipoMaterial == u"S") {
            aplicacao = 1;
            escreve("APLICACAO_DIRETA", 1);
        }
        r.tipoAplicacaoHabilitado = aplicacao != 1;
    }
    return r;
}

ResultadoCodigoFornecedor SaidaCodigoFornecedor(const QString& digitado, const std::optional<MaterialFornecedorLido>& lido,
                                                bool codigoMaterialSomenteLeitura)
{
    ResultadoCodigoFornecedor r;
    if (digitado.isEmpty()) return r;
    if (!lido) {
        r.erro = QString::fromUtf8(MsgMaterialFornecedorNaoCadastrado);
    } else if (!codigoMaterialSomenteLeitura) {
        r.valores.emplace_back(QStringLiteral("NOME_MATERIAL"), lido->nome);
        r.valores.emplace_back(QStringLiteral("CODIGO_MATERIAL"), lido->codigoMaterial);
        // Taking the material from the supplier's code used to skip its load (no NCM, fiscal
        // class, composition, batch flag or automatic rules): it now runs the same load.
        r.carregaMaterial = true;
    }
    r.valores.emplace_back(QStringLiteral("CODIGO_MATERIAL_FORNECEDOR"), digitado);
    return r;
}

} // namespace tulva::entry_notes::items
