#include "entry_notes/items/DistribuicaoItem.h"

#include "entry_notes/base/ObjetoCustoConta.h"
#include "frame/Texto.h"
#include "platform/Field.h"

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::items {

namespace {

using platform::Currency;

Currency Valor(const QVariant& v) { return Currency::fromVariant(v); }
bool Vazio(const QVariant& v) { return platform::isNull(v) || v.toString().trimmed().isEmpty(); }
bool NuloOuZero(const QVariant& v) { return Vazio(v) || v.toDouble() == 0; }

bool Recusa(ResultadoLinhaCusto& res, const char* passo, const QString& texto, const char* campo, QMessageBox::Icon tipo)
{
    res.recusa = frame::Recusa{texto, {}, QString::fromLatin1(campo), tipo};
    res.passo = QString::fromLatin1(passo);
    return false;
}

// 1. The cap, both sides in cents; a line of 0 or less is refused with it too (it used to pass).
bool Limite(LinhaCusto& l, const ItemCusto& i, const LeiturasLinhaCusto& r, ResultadoLinhaCusto& res)
{
    const Currency valor = frame::ArredondaDecimais(2, Valor(l.valor));
    if (LimiteLinha(i, r.outrasLinhas) < valor || valor <= Currency())
        return Recusa(res, "Limite", QString::fromUtf8(MsgValorMaiorSaldo), kCampoValorLinha, QMessageBox::Warning);
    return true;
}

// 2. The asset, when the window shows its box.
bool Bem(LinhaCusto& l, const ItemCusto&, const LeiturasLinhaCusto& r, ResultadoLinhaCusto& res)
{
    if (!r.mostraBem) return true;
    const QVariant id = Vazio(l.codigoBem) ? QVariant() : r.idBem;
    res.escreve[u"ID_BEM"_s] = id;
    if (platform::isNull(id))
        return Recusa(res, "Bem", u"É obrigatório a escolha um patrimônio.!"_s, kCampoBemLinha, QMessageBox::Warning);
    if (!platform::isNull(r.baixaBem))
        return Recusa(res, "Bem", u"OPERAÇÃO NÃO PERMITIDA! O Bem informado já foi baixado. Por favor verifique."_s, kCampoBemLinha,
                      QMessageBox::Critical);
    if (!Vazio(l.codigoObjetoCusto) && r.objetoDeBemBaixado)
        return Recusa(res, "Bem",
                      u"OPERAÇÃO NÃO PERMITIDA! O Objeto de Custo informado está vinculado a um Bem que já foi baixado. Por favor "
                      u"verifique."_s,
                      kCampoObjetoCustoLinha, QMessageBox::Critical);
    return true;
}

// 3. The unified chart: the account's decision over the cost object (the one of the note's
// header), the object among the account's, a leaf account of the company.
bool PlanoContas(LinhaCusto& l, const ItemCusto&, const LeiturasLinhaCusto& r, ResultadoLinhaCusto& res)
{
    if (!r.planoContasUnificado) return true;
    const ObjetoCustoDecidido d = DecideObjetoCusto(r.conta, true);
    if (d.escreve) {
        l.codigoObjetoCusto = d.objeto;
        res.escreve[u"CODIGO_OBJETO_CUSTO"_s] = d.objeto;
        res.escreve[u"DESCRICAO_OBJETO_CUSTO"_s] = d.descricao;
    }
    if (r.conta.encontrada && r.conta.possuiObjetoCusto >= 1) {
        bool ligado = false;
        if (!Vazio(l.codigoObjetoCusto))
            for (const QVariant& o : r.objetosAtivosDaConta) ligado = ligado || o.toDouble() == l.codigoObjetoCusto.toDouble();
        if (!ligado)
            return Recusa(res, "PlanoContas", u"Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "_s,
                          kCampoObjetoCustoLinha, QMessageBox::Critical);
    }
    if (!Vazio(l.codigoEmpenho) && !r.contaValida)
        return Recusa(res, "PlanoContas",
                      u"Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário "
                      u"configurá-la no cadastro de Plano de Contas! "_s,
                      kCampoEmpenhoLinha, QMessageBox::Critical);
    return true;
}

// 4. A fuel material's quantity and odometer.
bool Combustivel(LinhaCusto& l, const ItemCusto&, const LeiturasLinhaCusto& r, ResultadoLinhaCusto& res)
{
    if (!r.mostraFrotas) return true;
    if (l.quantidadeCombustivel.toDouble() <= 0 || l.kmAtual.toDouble() < 1)
        return Recusa(res, "Combustivel",
                      u"O Material pertence a um Grupo da Família combustível. \rOs campos Quantidade e KM Atual são obrigatórios!"_s,
                      kCampoCombustivelLinha, QMessageBox::Warning);
    return true;
}

// 5. The industrial maintenance order a category demands, one of the note's purchase orders'.
bool Manutencao(LinhaCusto& l, const ItemCusto& i, const LeiturasLinhaCusto& r, ResultadoLinhaCusto& res)
{
    if (!r.mostraManutencao || i.situacaoNota == u"F") return true;
    if (NuloOuZero(l.numOsManutencaoIndustrial))
        return Recusa(res, "Manutencao",
                      u"Atenção! A categoria exige que seja informada a ordem de serviço na distribuição financeira do item!"_s,
                      kCampoOrdemIndustrialLinha, QMessageBox::Warning);
    if (NuloOuZero(l.quantidadeOsManutencao))
        return Recusa(res, "Manutencao",
                      u"Atenção! A categoria exige que seja informada a quantidade executada da ordem de serviço na distribuição "
                      u"financeira do item!"_s,
                      kCampoQuantidadeOsLinha, QMessageBox::Warning);
    if (!r.ordensServicoNota.isEmpty()) {
        bool daNota = false;
        for (const QVariant& o : r.ordensServicoNota) daNota = daNota || o.toDouble() == l.numOsManutencaoIndustrial.toDouble();
        if (!daNota)
            return Recusa(res, "Manutencao",
                          u"Atenção! A categoria exige que seja informada a ordem de serviço na distribuição financeira do item que "
                          u"esteja relacionado com as Orden(s) de Compra(s) informado(s) na Nota de Entrada!"_s,
                          kCampoOrdemIndustrialLinha, QMessageBox::Warning);
    }
    return true;
}

} // namespace

platform::Currency LimiteLinha(const ItemCusto& i, platform::Currency outrasLinhas)
{
    const Currency limite = Valor(i.valorMercadoria) + Valor(i.despesasAcessorias) + Valor(i.valorIpi) + Valor(i.valorFrete)
                            - outrasLinhas + Valor(i.valorIcmsSt);
    return frame::ArredondaDecimais(2, limite);
}

const std::array<PassoLinhaCusto, 5>& PassosLinhaCusto()
{
    static const std::array<PassoLinhaCusto, 5> passos = {{
        {"Limite", &Limite},
        {"Bem", &Bem},
        {"PlanoContas", &PlanoContas},
        {"Combustivel", &Combustivel},
        {"Manutencao", &Manutencao},
    }};
    return passos;
}

ResultadoLinhaCusto ConfereLinhaCusto(LinhaCusto l, const ItemCusto& i, const LeiturasLinhaCusto& r)
{
    ResultadoLinhaCusto res;
    if (l.origem != OrigemLinha::Digitada) return res;
    for (const PassoLinhaCusto& p : PassosLinhaCusto())
        if (!p.executa(l, i, r, res)) break;
    return res;
}

std::optional<frame::Recusa> ConfereNovaLinha(platform::Currency aDistribuir, platform::Currency distribuido)
{
    if (aDistribuir < Currency() || (aDistribuir == Currency() && distribuido > Currency()))
        return frame::Recusa{QString::fromUtf8(MsgSemSaldo), {}, {}, QMessageBox::Warning};
    return std::nullopt;
}

ModoEmpenho ModoEmpenhoDaLinha(bool aplicacaoDireta, int planoContasUnificado)
{
    if (aplicacaoDireta) return ModoEmpenho::AplicacaoDireta;
    return planoContasUnificado != 0 ? ModoEmpenho::PlanoContas : ModoEmpenho::Usuario;
}

QString MensagemEmpenhoRecusado(ModoEmpenho modo)
{
    switch (modo) {
    case ModoEmpenho::AplicacaoDireta:
        return u"Esta conta contábil pode não estar cadastrada, pode não estar ativa ou pode não estar no grupo famila deste "
               u"material! Verifique o cadastro de Conta Contábil!"_s;
    case ModoEmpenho::PlanoContas:
        return u"Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar marcada como visível para o "
               u"módulo financeiro! Verifique o cadastro de Conta Contábil!"_s;
    case ModoEmpenho::Usuario:
        break;
    }
    return u"Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode não estar ativo ou não ser um "
           u"empenho financeiro! Verifique no cadastro de empenho!"_s;
}

namespace {

// The filters of the note's `referenciada` over an account column A (%1).
QString FiltroReferenciada(const QString& a)
{
    return uR"(
       AND (CAST(:referenciada AS numeric) <> 1 OR EXISTS (
             SELECT 1 FROM tulva_mat.nota_entrada_documentos nd
               JOIN tulva_mat.nota_entrada_custo nc ON nc.sequencial_nota_entrada = nd.nota_entrada_relacionada
              WHERE nd.sequencial_nota_entrada = CAST(:nota AS numeric) AND nc.codigo_conta_contabil = %1))
       AND (CAST(:referenciada AS numeric) <> 2 OR EXISTS (
             SELECT 1 FROM tulva_mat.item_entrada i
               JOIN tulva_mat.material m ON m.codigo_material = i.codigo_material
               JOIN tulva_mat.grupo_conta_contabil gc ON gc.codigo_familia = m.codigo_familia AND gc.codigo_grupo = m.codigo_grupo
              WHERE gc.conta_despesa_estoque = %1 AND gc.codigo_empresa = CAST(:empresa AS numeric)
                AND i.sequencial_nota_entrada = CAST(:nota AS numeric) AND i.codigo_material = CAST(:material AS numeric))))"_s
        .arg(a);
}

// The lookup's word or the check's code.
const char* const kSelecaoEmpenho = R"(
       AND ((CAST(:codigo AS numeric) IS NULL AND upper(p.descricao) LIKE upper(CAST(:wordsearch AS varchar)))
            OR p.codigo_empenho = CAST(:codigo AS numeric))
     ORDER BY 1)";

} // namespace

QString SqlEmpenhosDoModo(ModoEmpenho modo)
{
    switch (modo) {
    case ModoEmpenho::AplicacaoDireta:
        // The material group's own commitment, else those listed for its family and group, or every
        // one when the group allows every consumption account.
        return uR"(
    SELECT /*PRG #1755*/ DISTINCT p.descricao AS "Descrição", p.codigo_empenho AS "Conta Contábil"
      FROM tulva_ger.empenho p
      JOIN tulva_ger.grupo_empenho ge ON ge.codigo_grupo_empenho = p.codigo_grupo_empenho
      JOIN tulva_mat.material m ON m.codigo_material = CAST(:material AS numeric)
      JOIN tulva_mat.grupo g ON g.codigo_familia = m.codigo_familia AND g.codigo_grupo = m.codigo_grupo
     WHERE p.ativo = 1 AND ge.tipo IN ('D', 'I')
       AND ((COALESCE(g.permite_todas_contas_consumo, 0) = 0 AND g.codigo_empenho = p.codigo_empenho)
            OR (COALESCE(g.permite_todas_contas_consumo, 0) = 0 AND g.codigo_empenho IS NULL
                AND EXISTS (SELECT 1 FROM tulva_mat.grupo_objeto_empenho goe
                             WHERE goe.codigo_familia = g.codigo_familia AND goe.codigo_grupo = g.codigo_grupo
                               AND goe.codigo_empenho = p.codigo_empenho))
            OR COALESCE(g.permite_todas_contas_consumo, 0) = 1))"_s
               + FiltroReferenciada(u"p.codigo_conta_contabil"_s) + QString::fromUtf8(kSelecaoEmpenho);
    case ModoEmpenho::PlanoContas:
        // Leaf accounts of the company set, visible to the financial module.
        return uR"(
    SELECT /*PRG #1755*/ DISTINCT p.descricao AS "Descrição", p.codigo_empenho AS "Conta Contábil"
      FROM tulva_ger.empenho p
      JOIN tulva_ger.grupo_empenho g ON g.codigo_grupo_empenho = p.codigo_grupo_empenho
      JOIN tulva_fis.conta_contabil cc ON cc.conta = p.codigo_empenho::text AND cc.codigo_grupo_empenho = g.codigo_grupo_empenho
     WHERE g.tipo IN ('D', 'I') AND p.ativo = 1 AND p.tipo_empenho_financeiro = 1
       AND (cc.codigo_empresa = CAST(:empresa AS numeric)
            OR cc.codigo_empresa IN (SELECT f.codigo_empresa FROM tulva_fis.filial f
                                      WHERE f.codigo_empresa_filial = CAST(:empresa AS numeric)))
       AND tulva_fis_pkg_conta_contabil.possui_filhos(cc.codigo_conta_contabil) = 0)"_s
               + FiltroReferenciada(u"cc.codigo_conta_contabil"_s) + QString::fromUtf8(kSelecaoEmpenho);
    case ModoEmpenho::Usuario:
        break;
    }
    // The commitments of the cost objects the connected user may charge, for the note's company.
    return uR"(
    SELECT /*PRG #1755*/ DISTINCT p.descricao AS "Descrição", e.codigo_empenho AS "Código Empenho"
      FROM tulva_ger.objeto_custo_funcionario o
      JOIN tulva_ger.empenho_conta e ON e.codigo_objeto_custo = o.codigo_objeto_custo AND e.codigo_empresa = CAST(:empresa AS numeric)
      JOIN tulva_ger.empenho p ON p.codigo_empenho = e.codigo_empenho
      JOIN tulva_ger.grupo_empenho g ON g.codigo_grupo_empenho = p.codigo_grupo_empenho
      JOIN tulva_rh.funcionario f ON f.codigo_funcionario = o.codigo_funcionario
     WHERE g.tipo IN ('D', 'I') AND upper(trim(f.username)) = upper(trim(tulva.usuario_banco()))
       AND p.ativo = 1 AND p.tipo_empenho_financeiro = 1)"_s
           + QString::fromUtf8(kSelecaoEmpenho);
}

} // namespace tulva::entry_notes::items
