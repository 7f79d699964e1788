// The entry note's save checks as one ordered table over the row, the detail's state and the reads.
#include "entry_notes/list/ChecagensGravacao.h"

#include "entry_notes/base/ChaveAcessoNotaEntrada.h"
#include "entry_notes/base/ObjetoCustoConta.h"
#include "frame/ChaveAcesso.h"
#include "frame/ContaContabil.h"
#include "platform/Database.h"

#include <QSet>

#include <tuple>

namespace tulva::entry_notes::list {

using namespace Qt::StringLiterals;

namespace {

QVariant col(const QVariantMap& l, const char* nome) { return l.value(QString::fromLatin1(nome)); }
QString txt(const QVariantMap& l, const char* nome) { return col(l, nome).toString().trimmed(); }
bool nulo(const QVariant& v) { return v.isNull() || !v.isValid() || v.toString().trimmed().isEmpty(); }
double num(const QVariantMap& l, const char* nome) { return col(l, nome).toDouble(); }
QString numTexto(double v) { return QString::number(v, 'f', 0); }

frame::Recusa erro(const QString& texto, const QString& campo = {}, const QString& aba = {})
{
    return {texto, aba, campo, QMessageBox::Critical, {}};
}
frame::Recusa aviso(const QString& texto, const QString& campo = {})
{
    return {texto, {}, campo, QMessageBox::Warning, {}};
}

// A note value (or a step's completion of it).
QVariant atual(const QVariantMap& l, const ResultadoGravacao& r, const char* nome)
{
    const QString n = QString::fromLatin1(nome);
    return r.completa.contains(n) ? r.completa.value(n) : l.value(n);
}

bool abertaParaFechar(const EstadoDetalheGravacao& d) { return !d.reabrir; }

using L = QVariantMap;
using D = EstadoDetalheGravacao;
using R = LeiturasGravacao;
using O = ResultadoGravacao;
using P = Pergunta;

const QString kInativo = u"Atenção! Esse %1 encontra-se inativad%2 no Sistema. Verificar o Cadastro de Entidades! "_s;

} // namespace

OrigemNF BuscaNFOrigem(const RetornoNFOrigem& nota, const BuscaComplemento& busca)
{
    OrigemNF r{nota, {}};
    QSet<double> vistas{nota.sequencial_nota_entrada};
    QStringList caminho{numTexto(nota.Nota_Entrada) + u"/"_s + nota.Serie};
    RetornoNFOrigem trabalho = nota;
    for (int passo = 0;; ++passo) {
        const std::optional<RetornoNFOrigem> proxima = busca(trabalho);
        if (!proxima) return r;
        caminho << numTexto(proxima->Nota_Entrada) + u"/"_s + proxima->Serie;
        if (vistas.contains(proxima->sequencial_nota_entrada) || passo >= kProfundidadeNFOrigem) {
            // A cycle of complements never reaches a first note: refused, naming the chain.
            r.recusa = erro(u"As notas complementares formam um ciclo ou uma cadeia longa demais: "_s + caminho.join(u" -> "_s)
                            + u". Por favor, verifique as notas de origem!"_s);
            return r;
        }
        vistas.insert(proxima->sequencial_nota_entrada);
        trabalho = *proxima;
        r.nota = trabalho;
    }
}

BuscaComplemento BuscaComplementoNoBanco(platform::Connection& banco)
{
    return [&banco](const RetornoNFOrigem& n) -> std::optional<RetornoNFOrigem> {
        const platform::Result q = banco.exec(uR"(
            SELECT /*PRG #1753*/ e.sequencial_nota_entrada, e.codigo_empresa, e.nota_entrada, e.serie,
                   e.nota_complemento, e.serie_complemento,
                   CASE WHEN COALESCE(t.devolucao, 0) = 0 THEN e.codigo_fornecedor ELSE e.codigo_cliente END AS cod_cli_for,
                   COALESCE(t.devolucao, 0) AS devolucao
              FROM tulva_mat.nota_entrada e
              JOIN tulva_mat.categoria_nota_entrada t ON t.numero = e.sequencial_categoria_entrada
             WHERE e.codigo_empresa = :empresa
               AND e.nota_entrada = :numero
               AND e.serie = :serie
               AND ((:devolucao = 0 AND e.codigo_fornecedor = :parte) OR (:devolucao <> 0 AND e.codigo_cliente = :parte))
             ORDER BY e.sequencial_nota_entrada
             LIMIT 1)"_s,
                                              {{u"empresa"_s, n.codigo_empresa},
                                               {u"numero"_s, n.Nota_Complemento},
                                               {u"serie"_s, n.Serie_Complemento},
                                               {u"devolucao"_s, n.devolucao},
                                               {u"parte"_s, n.cod_cli_for}});
        if (q.rowCount() == 0) return std::nullopt;
        return RetornoNFOrigem{q.value(0, 1).toDouble(), q.value(0, 0).toDouble(), q.value(0, 6).toDouble(),
                               q.value(0, 7).toInt(),    q.value(0, 2).toDouble(), q.value(0, 3).toString(),
                               q.value(0, 4).toDouble(), q.value(0, 5).toString()};
    };
}

const std::vector<PassoGravacao>& PassosGravacao()
{
    static const std::vector<PassoGravacao> passos = {
        {"1 API-imported note", [](const L& l, const D&, const R&, O& o, const P&) {
             if (!col(l, "IMPORTACAO_TELVARRO_API").isNull())
                 o.recusa = erro(u"Esse Documento foi importado pela API Contábil e não pode ser Reaberto! Para manutenção utilizar "
                                 "o cadastro de Manutenção Nota Entrada! "_s);
         }},
        {"2 key refused by SEFAZ", [](const L& l, const D& d, const R&, O& o, const P&) {
             // Every answer but "N" (authorised) refuses: a denied document is no more storable than
             // a cancelled or unknown one.
             const QString s = d.ErroChaveAcessoSefaz.trimmed();
             const QString chave = txt(l, "CHAVE_ACESSO_NFE");
             if (!s.isEmpty() && s != u"N" && !chave.isEmpty())
                 o.recusa = erro(u"Não é permitido gravar essa Nota com a Chave de acesso "_s + chave + u" pois ela se encontra com a situação "_s
                                 + s + u", na SEFAZ! Por favor,verifique! "_s);
         }},
        {"3 producer series", [](const L& l, const D& d, const R&, O& o, const P&) {
             const QString serie = txt(l, "SERIE");
             if (d.vNFE_Produtor_Rural != 1 || serie.isEmpty()) return;
             bool ok = false;
             const int n = serie.toInt(&ok);
             if (!ok || n < 920 || n > 969)
                 o.recusa = erro(u"Série de NF-e Produtor Rural fora do invervalo permitido (920 a 969)! Por favor, verifique "
                                 "configuração nos Parametros Comerciais, aba Faturamento!"_s);
         }},
        {"4 partner required", [](const L& l, const D& d, const R&, O& o, const P&) {
             if (!d.notaGeradaPorXML && !d.campoParticipante.isEmpty() && nulo(l.value(d.campoParticipante)))
                 o.recusa = erro(u"Informe o "_s + d.rotuloParticipante + u" para prosseguir com o cadastro da Nota de Entrada"_s,
                                 d.mostrando ? u"DBEdit1"_s : QString());
         }},
        {"5 possible duplicate", [](const L&, const D&, const R& r, O& o, const P& pergunta) {
             if (r.duplicatas > 0
                 && !pergunta(u"Já existe uma Nota Fiscal lançada com os dados informados, divergindo apenas caracteres em maiúsculo ou "
                              "minúsculo no campo \"Espécie\".\nDeseja realmente gravar essa Nota Fiscal?"_s,
                              QMessageBox::Question))
                 o.recusa = frame::Recusa{}; // declined: a silent refusal
         }},
        {"6 inactive partners", [](const L&, const D&, const R& r, O& o, const P&) {
             const std::pair<const LeiturasGravacao::Entidade*, QString> casos[] = {
                 {&r.fornecedor, kInativo.arg(u"Fornecedor"_s, u"o"_s)},
                 {&r.cliente, kInativo.arg(u"Cliente"_s, u"o"_s)},
                 {&r.transportadora, u"Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "_s},
                 {&r.funcionario, kInativo.arg(u"Solicitante"_s, u"o"_s)},
             };
             for (const auto& [e, texto] : casos)
                 if (e->lida && !e->ativa.value_or(false)) { // no entity counts as inactive
                     o.recusa = erro(texto);
                     return;
                 }
         }},
        {"7 document model", [](const L& l, const D& d, const R&, O& o, const P&) {
             if (abertaParaFechar(d) && nulo(col(l, "CODIGO_MODELO_DOCUMENTO")))
                 o.recusa = erro(u"É necessário informar o Modelo do Documento na Aba Dados! "_s, d.mostrando ? u"DBEdtModeloDocumento"_s : QString(),
                                 u"TabSheetItens"_s);
         }},
        {"8 category", [](const L&, const D& d, const R& r, O& o, const P&) {
             if (!r.categoriaExiste) return;
             if (r.devolucao != 1) {
                 if (!r.fornecedorAtivoExiste) {
                     o.recusa = erro(u"Fornecedor inexistente ou inativo!"_s, d.mostrando ? u"DBEdit1"_s : QString());
                     return;
                 }
                 if (!nulo(r.formaCalculoDifal)) o.completa[u"FORMA_CALCULO_DIFAL"_s] = r.formaCalculoDifal;
             }
             if (r.ativa == 0 && r.inserindo) o.recusa = erro(u"Categoria informada não está ativa!"_s);
         }},
        {"9 identities for the key", [](const L&, const D&, const R&, O&, const P&) {}}, // read with the others
        {"10 access key of electronic models", [](const L& l, const D& d, const R& r, O& o, const P&) {
             // Only a model that is not electronic loses its key: a key edit that is locked (a note
             // the window keeps from typing it) keeps the key it holds, unchecked.
             if (!r.modeloEletronico) {
                 if (!col(l, "CHAVE_ACESSO_NFE").isNull()) o.completa[u"CHAVE_ACESSO_NFE"_s] = QVariant();
                 return;
             }
             if (!d.chaveHabilitada) return;
             const QString chave = txt(l, "CHAVE_ACESSO_NFE");
             if (chave.isEmpty()) {
                 o.recusa = aviso(u"Para o Modelo de Documento Digitado é Obrigatório Informar a Chave de Acesso!"_s, u"DBEdit_ChaveAcessoNFe"_s);
                 return;
             }
             bool ok = false;
             const int serie = txt(l, "SERIE").toInt(&ok);
             if (!ok) {
                 o.recusa = aviso(u"Para Documento Eletrônico é Permitido Apenas Série Numérica, Por Favor Verifique!"_s, u"DBEdit3"_s);
                 return;
             }
             const QString uf = txt(l, "UF_CLIENTE_FORNECEDOR");
             if (!r.estadoExiste) {
                 o.recusa = aviso(u"Estado ("_s + uf + u") Informado no Cadastro do fornecedor, Não Informado no Cadastro de Estado, Por Favor "
                                                        "Verifique o Cadastro!"_s);
                 return;
             }
             if (r.codigoOrgaoSefaz.value_or(0) == 0) {
                 o.recusa = aviso(u"É Necessário informar o Código do Orgão Sefaz para o Estado "_s + uf
                                  + u", Esse Código deve ser informado no Cadastro de estado!"_s);
                 return;
             }
             const QString divergencias = frame::ValidaChaveAcesso(
                 chave, {r.codigoOrgaoSefaz.value_or(0), r.cnpjParticipante, r.cnpjEmpresa, col(l, "DATA_EMISSAO").toDate(),
                         txt(l, "CODIGO_MODELO_DOCUMENTO").toInt(), serie, qint64(num(l, "NOTA_ENTRADA"))});
             if (divergencias.isEmpty()) return;
             if (d.mostrando) o.recusa = aviso(divergencias, u"DBEdit_ChaveAcessoNFe"_s);
             else o.avisos.push_back(aviso(divergencias)); // an import keeps the key it was given
         }},
        {"11 complement of itself", [](const L& l, const D&, const R&, O& o, const P&) {
             const double numero = num(l, "NOTA_ENTRADA"), complemento = num(l, "NOTA_COMPLEMENTO");
             const QString serie = txt(l, "SERIE"), serieComplemento = txt(l, "SERIE_COMPLEMENTO");
             if (numero == complemento && serie == serieComplemento)
                 o.recusa = frame::Recusa{u"O N° da NF("_s + numTexto(numero) + u"/"_s + serie + u")"_s + u" não pode ser igual ao N° da NF Complementar("_s
                                              + numTexto(complemento) + u"/"_s + serieComplemento + u")"_s,
                                          {}, {}, QMessageBox::Warning, u".:: Advertência ::."_s};
         }},
        {"12 purchase orders issued after the note", [](const L&, const D&, const R& r, O& o, const P&) {
             if (r.validarEmissaoOrdemCompra == 1 && r.ordemEmitidaDepois)
                 o.recusa = erro(u"ATENÇÃO: Há orden(s) de compra(s) com a emissão maior que a emissão da nota !"_s);
         }},
        {"13 origin of a new return note", [](const L&, const D&, const R& r, O& o, const P&) {
             if (r.inserindo && r.devolucao == 1) o.completa[u"ORIGEM"_s] = r.imprimeNota == 1 ? u"D"_s : u"M"_s;
         }},
        {"14 goods reception by entry flow", [](const L& l, const D&, const R& r, O& o, const P&) {
             if (r.origem.recusa) {
                 o.recusa = r.origem.recusa;
                 return;
             }
             if (!r.recepcaoExiste) return;
             if (r.atualizaEstoqueEntrada == u"S") {
                 if (r.solicitaNumeroRecepcao == 1 && col(l, "ID_RECEPCAO_PRODUTO").isNull())
                     o.recusa = erro(u"Não existe recepção para esta nota. É necessário recepcionar a mercadoria."_s);
             } else {
                 o.recusa = erro(u"A categoria usada é do tipo \"não atualiza estoque entrada\", porém existe recepção para esta nota.\n"
                                 "Não é possível gravar a nota."_s);
             }
         }},
        {"15 reception required", [](const L& l, const D&, const R& r, O& o, const P&) {
             if (r.solicitaNumeroRecepcao == 1 && col(l, "ID_RECEPCAO_PRODUTO").isNull())
                 o.recusa = erro(u"A categoria usada esta marcada que Solicita Recepção , porém não existe recepção para esta nota.\n"
                                 "Informe uma Recepção!"_s);
         }},
        {"16 unified chart of accounts", [](const L& l, const D& d, const R& r, O& o, const P&) {
             if (d.plano_contas_unificado != 1) return;
             // An account with one cost object fills the note's object before it is checked.
             if (!r.objetoCustoUnico.isNull()) {
                 o.completa[u"CODIGO_OBJETO_CUSTO"_s] = r.objetoCustoUnico;
                 o.completa[u"DESCRICAO_OBJETO_CUSTO"_s] = r.descricaoObjetoCustoUnico;
             }
             if (r.possuiObjetoCusto >= 1 && !r.objetoCustoPermitido) {
                 o.recusa = erro(u"Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "_s);
                 return;
             }
             if (r.possuiCentroCusto == 0 && !col(l, "CODIGO_OBJETO_CUSTO").isNull()) o.completa[u"CODIGO_OBJETO_CUSTO"_s] = QVariant();
             if (!nulo(col(l, "CODIGO_EMPENHO")) && !r.empenhoValido)
                 o.recusa = erro(u"Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário "
                                 "configurá-la no cadastro de Plano de Contas! "_s);
         }},
        {"17 origin of a complement return note at closing", [](const L& l, const D& d, const R& r, O& o, const P&) {
             if (!abertaParaFechar(d) || r.notaComplemento != 1 || r.devolucao != 1 || r.origemComplementoExiste) return;
             if (txt(l, "SITUACAO") == u"F" && r.situacaoAnterior.toString() != u"F")
                 o.recusa = frame::Recusa{u"A categoria Informada ("_s + txt(l, "NOME_CATEGORIA") + u") é do tipo \"Nota de Complemento\" e necessita da "
                                                                                       "NF de Origem. \nA NF informada ("_s
                                              + numTexto(num(l, "NOTA_COMPLEMENTO")) + u"-"_s + txt(l, "SERIE_COMPLEMENTO") + u") não existe."_s,
                                          {}, {}, QMessageBox::Warning, u".:: Advertência ::."_s};
         }},
        {"18 numbering lock", [](const L& l, const D&, const R& r, O& o, const P&) {
             o.travaNumeracao = r.utilizaNfeProducao && atual(l, o, "ORIGEM").toString() == u"D" && r.inserindo;
         }},
        {"19 cancelled electronic document", [](const L& l, const D&, const R& r, O& o, const P&) {
             if (r.situacaoNfe == u"C" && txt(l, "SITUACAO") != u"C") o.completa[u"SITUACAO"_s] = u"C"_s;
         }},
        {"20 number of a company-issued note", [](const L&, const D& d, const R& r, O& o, const P&) {
             if (r.inserindo && r.imprimeNota == 1)
                 o.tipoNumero = r.devolucao == 1 ? u"DS"_s : d.vNFE_Produtor_Rural == 1 ? u"NEP"_s : u"NE"_s;
         }},
        {"21 animal purchase orders", [](const L&, const D& d, const R& r, O& o, const P&) {
             if (r.exigeOrdemCompraAnimais == 1 && d.ordensAnimaisVazias && d.valida_ordem_compra_animais)
                 o.recusa = erro(u"A Categoria informada exige que seja informada ao menos uma ordem de compra de animais!!"_s);
         }},
        {"22 negative total", [](const L& l, const D&, const R&, O& o, const P&) {
             if (num(l, "VALOR_TOTAL") < 0)
                 o.recusa = aviso(u"O valor total não pode ser negativo! Por favor, verifique se já foi informado o valor total dos Produtos ou "
                                  "dos Serviços ou se o valor do desconto não está deixando o total da nota com valor Negativo!"_s);
         }},
        {"23 fiscal stamp", [](const L& l, const D&, const R& r, O& o, const P&) {
             if (r.codigoPaisEmpresa != 5860 || nulo(col(l, "NUMERO_TIMBRADO"))) return;
             if (r.idTimbrado.isNull()) {
                 o.recusa = erro(u"Número Timbrado inválido ou não cadastrado! Por favor, verifique!"_s);
                 return;
             }
             o.completa[u"ID_CONTROLE_TIMBRADO"_s] = r.idTimbrado;
             o.completa[u"DATA_VALIDADE"_s] = r.validadeTimbrado;
         }},
        {"24 contract instalment", [](const L& l, const D& d, const R&, O& o, const P&) {
             if (d.contrato_despesa != 1 || nulo(col(l, "ID_CONTRATO"))) return;
             const QDateTime vencimento = col(l, "VENCIMENTO_PARCELA").toDateTime();
             // An empty due date counts as earlier than any entry date.
             if (!vencimento.isValid() || vencimento < col(l, "DATA_ENTRADA").toDateTime())
                 o.recusa = erro(u"Atenção! A data de entrada da nota não pode ser maior que a data de vencimento da parcela do título do contrato!"_s);
         }},
        {"25 category permission", [](const L&, const D&, const R& r, O& o, const P&) {
             if (!r.categoriaPermitida) o.recusa = erro(u"Usuário não possui permissão para a Categoria escolhida! Por favor, verifique!"_s);
         }},
        {"26 physical reception dates", [](const L& l, const D& d, const R& r, O& o, const P& pergunta) {
             if (!abertaParaFechar(d) || r.possuiRecepcaoFisica != 1 || r.idRecepcaoFisica.isNull()) return;
             const QDateTime recepcao = r.dataRecepcaoFisica.toDateTime();
             if (col(l, "DATA_ENTRADA").toDateTime() == recepcao) return;
             const QString id = numTexto(r.idRecepcaoFisica.toDouble());
             const QString data = recepcao.toString(u"dd/MM/yyyy hh:mm:ss"_s);
             if (col(l, "DATA_EMISSAO").toDateTime() > recepcao) {
                 o.recusa = aviso(u"Atenção! Existem problemas com a Data Emissão e Entrada da Nota. A Data Emissão da Nota está maior que a Data "
                                  "da Recepção Física das mercadorias! Recepção Física no. "_s + id + u" feita na data: "_s + data + u"! Verifique!"_s);
                 return;
             }
             if (pergunta(u"Atenção! A Data Entrada da Nota está diferente da Data da Recepção Física das mercadorias! Recepção Física no. "_s
                              + id + u" feita na data: "_s + data + u"! Deseja atualizar a Data Entrada da Nota? (S/N)"_s,
                          QMessageBox::Information))
                 o.completa[u"DATA_ENTRADA"_s] = recepcao;
             else
                 o.recusa = frame::Recusa{};
         }},
        {"27 freight towns", [](const L& l, const D& d, const R& r, O& o, const P&) {
             if (!abertaParaFechar(d)) return;
             const QString modelo = txt(l, "CODIGO_MODELO_DOCUMENTO");
             if (modelo != u"57" && modelo != u"63" && modelo != u"67") return;
             if (!r.inserindo && r.situacaoAnterior.toString() == u"F") return;
             if (col(l, "ORIGEM_FRETE").isNull())
                 o.recusa = erro(u"Atenção! Para os Modelos Documento 57, 63 e 67 é obrigatório informar o campo Município Origem. Por favor, verifique!"_s);
             else if (col(l, "DESTINO_FRETE").isNull())
                 o.recusa = erro(u"Atenção! Para os Modelos Documento 57, 63 e 67 é obrigatório informar o campo Município Destino. Por favor, verifique!"_s);
         }},
    };
    return passos;
}

ResultadoGravacao ChecaGravacao(const QVariantMap& linha, const EstadoDetalheGravacao& detalhe, const LeiturasGravacao& l,
                                const Pergunta& pergunta)
{
    ResultadoGravacao r;
    for (const PassoGravacao& p : PassosGravacao()) {
        // Each step sees what the steps before it completed.
        QVariantMap atual = linha;
        for (auto it = r.completa.cbegin(); it != r.completa.cend(); ++it) atual[it.key()] = it.value();
        p.passo(atual, detalhe, l, r, pergunta);
        if (r.recusa) return r;
    }
    return r;
}

LeiturasGravacao LeLeiturasGravacao(platform::Connection& banco, const QVariantMap& linha, const EstadoDetalheGravacao& detalhe,
                                    bool inserindo, double empresaFiltro, const QString& fluxoEntrada, int utilizaNfe,
                                    int tipoAmbiente)
{
    LeiturasGravacao l;
    l.inserindo = inserindo;
    l.utilizaNfeProducao = utilizaNfe == 1 && tipoAmbiente == 1;
    const auto v = [&linha](const char* nome) { return linha.value(QString::fromLatin1(nome)); };
    const auto codigo = [&](const char* nome, const char* nomeTexto) {
        // A code that is set, not 0, with its name shown: the partner step 6 reads.
        const QVariant c = v(nome);
        return (!nulo(c) && c.toDouble() != 0 && !nulo(v(nomeTexto))) ? c : QVariant();
    };
    const QString parte = detalhe.campoParticipante == u"CODIGO_CLIENTE" ? u"CODIGO_CLIENTE"_s : u"CODIGO_FORNECEDOR"_s;
    // One statement for every single value the steps read.
    const platform::Result r = banco.exec(uR"(
        SELECT /*PRG #1753*/
               t.numero IS NOT NULL, COALESCE(t.devolucao, 0), COALESCE(t.exige_ordem_compra_animais, 0), COALESCE(t.ativa, 0),
               COALESCE(t.imprime_nota_devolucao, 0), COALESCE(t.nota_complemento, 0), COALESCE(t.solicita_numero_recepcao, 0),
               COALESCE(t.validar_emissao_ordem_compra, 0), COALESCE(t.possui_recepcao_fisica, 0), t.atualiza_estoque_entrada,
               (t.ativa = 1 AND (COALESCE(t.utiliza_permissao_usuario, 0) = 0
                                 OR EXISTS (SELECT 1 FROM tulva_mat.categoria_entrada_usuario u
                                             WHERE u.sequencial_categoria_entrada = t.numero AND u.username = tulva.usuario_banco()))),
               (SELECT count(*) FROM tulva_mat.nota_entrada d
                 WHERE d.codigo_empresa = :empresa
                   AND ((CAST(:fornecedor AS numeric) IS NULL AND d.codigo_fornecedor IS NULL
                         AND COALESCE(d.codigo_fornecedor, d.codigo_cliente) = :cliente)
                        OR (CAST(:fornecedor AS numeric) IS NOT NULL AND d.codigo_fornecedor = :fornecedor))
                   AND d.nota_entrada = COALESCE(CAST(:numero AS numeric), 0)
                   AND d.serie = :serie AND upper(d.especie) = upper(:especie) AND d.origem = :origem
                   AND d.sequencial_nota_entrada <> :nota
                   AND (CAST(:propriedade AS numeric) IS NULL OR d.id_propriedade_rural = :propriedade)),
               (SELECT e.ativa FROM tulva_mat.fornecedor x JOIN tulva_ven.entidade e ON e.id_entidade = x.id_entidade
                 WHERE x.codigo_fornecedor = :f6),
               (SELECT e.ativa FROM tulva_fin.cliente x JOIN tulva_ven.entidade e ON e.id_entidade = x.id_entidade
                 WHERE x.codigo_cliente = :c6),
               (SELECT e.ativa FROM tulva_ven.transportadora x JOIN tulva_ven.entidade e ON e.id_entidade = x.id_entidade
                 WHERE x.sequencial_transportadora = :t6),
               (SELECT e.ativa FROM tulva_rh.funcionario x JOIN tulva_ven.entidade e ON e.id_entidade = x.id_entidade
                 WHERE x.codigo_funcionario = :s6),
               EXISTS (SELECT 1 FROM tulva_mat.fornecedor x WHERE CAST(x.codigo_fornecedor AS text) = CAST(:fornecedor AS text)
                          AND x.situacao = 'A'),
               (SELECT x.forma_calculo_difal FROM tulva_mat.fornecedor x
                 WHERE CAST(x.codigo_fornecedor AS text) = CAST(:fornecedor AS text) AND x.situacao = 'A'),
               COALESCE((SELECT m.eletronico FROM tulva_fis.modelo_documento_efd m WHERE m.id_modelo_documento_efd = :modelo), 0) = 1,
               EXISTS (SELECT 1 FROM tulva_mat.estado s WHERE s.uf = :uf),
               (SELECT s.codigo_orgao_sefaz FROM tulva_mat.estado s WHERE s.uf = :uf),
               CASE WHEN CAST(:propriedade AS numeric) IS NOT NULL THEN
                    (SELECT COALESCE(p.cnpj_propriedade,
                                     CASE WHEN COALESCE(pe.possui_cnpj, 0) = 0 THEN pe.cpf_cnpj ELSE pe.cnpj END,
                                     regexp_replace(en.cpf_cnpj, '[^0-9]', '', 'g'))
                       FROM tulva_pec.propriedade_rural p
                       LEFT JOIN tulva_pec.pecuarista pe ON pe.id_pecuarista = p.id_pecuarista
                       LEFT JOIN tulva_ven.entidade en ON en.id_entidade = p.id_entidade
                      WHERE p.id_propriedade_rural = :propriedade
                      LIMIT 1)
                    WHEN CAST(:fornecedor AS numeric) IS NOT NULL
                    THEN COALESCE(NULLIF(CAST(:cgc_fornecedor AS text), ''),
                                  (SELECT x.cgc FROM tulva_mat.fornecedor x WHERE x.codigo_fornecedor = :fornecedor))
                    ELSE COALESCE(NULLIF(CAST(:cgc_cliente AS text), ''),
                                  (SELECT x.cgc FROM tulva_fin.cliente x WHERE x.codigo_cliente = :cliente)) END,
               (SELECT regexp_replace(e.cgc, '[^0-9]', '', 'g') FROM tulva_fis.empresa e WHERE e.codigo_empresa = :empresa_filtro),
               EXISTS (SELECT 1 FROM tulva_mat.ordem_compra_entregue oe
                          JOIN tulva_mat.ordem_compra o
                            ON o.ano_ordem_compra = oe.ano_ordem_compra AND o.numero_ordem_compra = oe.numero_ordem_compra
                        WHERE oe.sequencial_nota_entrada = :nota AND o.data_emissao > CAST(:emissao AS timestamp)),
               COALESCE((SELECT f.situacao FROM tulva_nfe.nota_fiscal f WHERE f.id_nota_fiscal = :id_nota_fiscal), 'D'),
               (SELECT c.codigo_pais_empresa FROM tulva.config_tulva c LIMIT 1),
               (SELECT n.situacao FROM tulva_mat.nota_entrada n WHERE n.sequencial_nota_entrada = :nota),
               EXISTS (SELECT 1 FROM tulva_mat.nota_entrada o
                        WHERE o.nota_entrada = :complemento AND o.serie = :serie_complemento
                          AND COALESCE(o.codigo_cliente, o.codigo_fornecedor) = :cliente)
          FROM (SELECT 1) x
          LEFT JOIN tulva_mat.categoria_nota_entrada t ON t.numero = :categoria)"_s,
                                          {{u"empresa"_s, v("CODIGO_EMPRESA")},
                                           {u"fornecedor"_s, nulo(v("CODIGO_FORNECEDOR")) ? QVariant() : v("CODIGO_FORNECEDOR")},
                                           {u"cliente"_s, v("CODIGO_CLIENTE")},
                                           {u"numero"_s, v("NOTA_ENTRADA")},
                                           {u"serie"_s, v("SERIE")},
                                           {u"especie"_s, v("ESPECIE")},
                                           {u"origem"_s, v("ORIGEM")},
                                           {u"nota"_s, v("SEQUENCIAL_NOTA_ENTRADA")},
                                           {u"propriedade"_s, nulo(v("ID_PROPRIEDADE_RURAL")) ? QVariant() : v("ID_PROPRIEDADE_RURAL")},
                                           {u"f6"_s, codigo("CODIGO_FORNECEDOR", "RAZAO_SOCIAL_FORNECEDOR")},
                                           {u"c6"_s, codigo("CODIGO_CLIENTE", "RAZAO_SOCIAL_CLIENTE")},
                                           {u"t6"_s, codigo("SEQUENCIAL_TRANSPORTADORA", "RAZAO_SOCIAL")},
                                           {u"s6"_s, codigo("CODIGO_FUNCIONARIO", "NOME")},
                                           {u"modelo"_s, v("ID_MODELO_DOCUMENTO_EFD")},
                                           {u"uf"_s, v("UF_CLIENTE_FORNECEDOR")},
                                           {u"cgc_fornecedor"_s, v("CGC_FORNECEDOR")},
                                           {u"cgc_cliente"_s, v("CGC_CLIENTE")},
                                           {u"empresa_filtro"_s, empresaFiltro},
                                           {u"emissao"_s, v("DATA_EMISSAO")},
                                           {u"id_nota_fiscal"_s, v("ID_NOTA_FISCAL")},
                                           {u"complemento"_s, v("NOTA_COMPLEMENTO")},
                                           {u"serie_complemento"_s, v("SERIE_COMPLEMENTO")},
                                           {u"categoria"_s, v("SEQUENCIAL_CATEGORIA_ENTRADA")}});
    int c = 0;
    const auto proximo = [&] { return r.value(0, c++); };
    l.categoriaExiste = proximo().toBool();
    l.devolucao = proximo().toInt();
    l.exigeOrdemCompraAnimais = proximo().toInt();
    l.ativa = proximo().toInt();
    l.imprimeNota = proximo().toInt();
    l.notaComplemento = proximo().toInt();
    l.solicitaNumeroRecepcao = proximo().toInt();
    l.validarEmissaoOrdemCompra = proximo().toInt();
    l.possuiRecepcaoFisica = proximo().toInt();
    l.atualizaEstoqueEntrada = proximo().toString();
    l.categoriaPermitida = proximo().toBool();
    l.duplicatas = proximo().toInt();
    for (auto [e, nome, nomeTexto] : {std::tuple{&l.fornecedor, "CODIGO_FORNECEDOR", "RAZAO_SOCIAL_FORNECEDOR"},
                                      std::tuple{&l.cliente, "CODIGO_CLIENTE", "RAZAO_SOCIAL_CLIENTE"},
                                      std::tuple{&l.transportadora, "SEQUENCIAL_TRANSPORTADORA", "RAZAO_SOCIAL"},
                                      std::tuple{&l.funcionario, "CODIGO_FUNCIONARIO", "NOME"}}) {
        const QVariant ativa = proximo();
        e->lida = !codigo(nome, nomeTexto).isNull();
        if (!ativa.isNull()) e->ativa = ativa.toInt() == 1;
    }
    l.fornecedorAtivoExiste = proximo().toBool();
    l.formaCalculoDifal = proximo();
    l.modeloEletronico = proximo().toBool();
    l.estadoExiste = proximo().toBool();
    const QVariant orgao = proximo();
    if (!orgao.isNull()) l.codigoOrgaoSefaz = orgao.toInt();
    l.cnpjParticipante = proximo().toString();
    l.cnpjEmpresa = proximo().toString();
    l.ordemEmitidaDepois = proximo().toBool();
    l.situacaoNfe = proximo().toString();
    l.codigoPaisEmpresa = proximo().toInt();
    l.situacaoAnterior = proximo();
    l.origemComplementoExiste = proximo().toBool();

    // The chain's first note and its reception, under flow "EN" for a category that is no return.
    if (fluxoEntrada == u"EN" && l.devolucao != 1) {
        RetornoNFOrigem n{v("CODIGO_EMPRESA").toDouble(), v("SEQUENCIAL_NOTA_ENTRADA").toDouble(), v("CODIGO_FORNECEDOR").toDouble(),
                          l.devolucao, v("NOTA_ENTRADA").toDouble(), v("SERIE").toString(), v("NOTA_COMPLEMENTO").toDouble(),
                          v("SERIE_COMPLEMENTO").toString()};
        l.origem = l.notaComplemento == 1 ? BuscaNFOrigem(n, BuscaComplementoNoBanco(banco)) : OrigemNF{n, {}};
        if (!l.origem.recusa)
            l.recepcaoExiste = banco.scalar(uR"(
                SELECT /*PRG #1753*/ EXISTS (
                       SELECT 1 FROM tulva_ven.recepcao_produto r
                        WHERE r.numero_nota_entrada = :numero AND r.serie = :serie
                          AND r.id_entidade = (SELECT f.id_entidade FROM tulva_mat.fornecedor f WHERE f.codigo_fornecedor = :fornecedor)))"_s,
                                             {{u"numero"_s, l.origem.nota.Nota_Entrada},
                                              {u"serie"_s, l.origem.nota.Serie},
                                              {u"fornecedor"_s, l.origem.nota.cod_cli_for}})
                                   .toBool();
    }

    // The unified chart: the commitment's account and its cost objects.
    if (detalhe.plano_contas_unificado == 1) {
        const frame::ContaContabil conta = frame::VerificaContaContabil(banco, v("CODIGO_EMPENHO"), v("CODIGO_EMPRESA"));
        l.possuiCentroCusto = conta.encontrada ? conta.possuiCentroCusto : 0;
        l.possuiObjetoCusto = conta.encontrada ? conta.possuiObjetoCusto : 0;
        // The account's single object is the note's object from here on, and the one checked.
        const ObjetoCustoDecidido decidido = DecideObjetoCusto(conta, true);
        QVariant objeto = v("CODIGO_OBJETO_CUSTO");
        if (decidido.regra == RegraObjetoCusto::Unico) {
            l.objetoCustoUnico = decidido.objeto;
            l.descricaoObjetoCustoUnico = decidido.descricao;
            objeto = decidido.objeto;
        }
        const platform::Result q = banco.exec(uR"(
            SELECT /*PRG #1753*/
                   EXISTS (SELECT 1 FROM tulva_fis.conta_contabil_objeto_custo o
                             JOIN tulva_ger.objeto_custo oc ON oc.codigo_objeto_custo = o.codigo_objeto_custo AND oc.ativo = 1
                            WHERE o.codigo_conta_contabil = :conta AND o.codigo_objeto_custo = :objeto),
                   EXISTS (SELECT 1 FROM tulva_ger.empenho e
                             JOIN tulva_fis.conta_contabil cc ON cc.conta = CAST(e.codigo_empenho AS text)
                            WHERE e.codigo_empenho = :empenho AND e.ativo = 1 AND e.tipo_empenho_financeiro = 1
                              AND (cc.codigo_empresa = :empresa
                                   OR cc.codigo_empresa IN (SELECT f.codigo_empresa FROM tulva_fis.filial f
                                                             WHERE f.codigo_empresa_filial = :empresa))
                              AND tulva_fis_pkg_conta_contabil.possui_filhos(cc.codigo_conta_contabil) = 0))"_s,
                                              {{u"conta"_s, conta.codigoContaContabil},
                                               {u"objeto"_s, objeto},
                                               {u"empenho"_s, v("CODIGO_EMPENHO")},
                                               {u"empresa"_s, v("CODIGO_EMPRESA")}});
        l.objetoCustoPermitido = q.value(0, 0).toBool();
        l.empenhoValido = q.value(0, 1).toBool();
    }

    // The stamp (country 5860) and the physical reception, each when its step can run.
    if (l.codigoPaisEmpresa == 5860 && !nulo(v("NUMERO_TIMBRADO"))) {
        const platform::Result q = banco.exec(uR"(
            SELECT /*PRG #1753*/ c.id_controle_timbrado, c.data_validade
              FROM tulva_fis.controle_timbrado c
             WHERE c.numero_timbrado = :timbrado
               AND (c.codigo_fornecedor = :fornecedor
                    OR c.codigo_fornecedor IN (SELECT f.codigo_fornecedor FROM tulva_mat.fornecedor f
                                                 JOIN tulva_fin.cliente cl ON cl.id_entidade = f.id_entidade
                                                WHERE cl.codigo_cliente = :cliente))
             ORDER BY c.data_validade
             LIMIT 1)"_s,
                                              {{u"timbrado"_s, v("NUMERO_TIMBRADO")},
                                               {u"fornecedor"_s, v("CODIGO_FORNECEDOR")},
                                               {u"cliente"_s, v("CODIGO_CLIENTE")}});
        if (q.rowCount() > 0) {
            l.idTimbrado = q.value(0, 0);
            l.validadeTimbrado = q.value(0, 1);
        }
    }
    if (!detalhe.reabrir && l.possuiRecepcaoFisica == 1) {
        const platform::Result q = banco.exec(uR"(
            SELECT /*PRG #1753*/ r.id_recepcao_produto, r.data_recepcao
              FROM tulva_ven.recepcao_produto r
              JOIN tulva_ven.entidade e ON e.id_entidade = r.id_entidade
             WHERE r.tipo_recepcao = 'N' AND r.numero_nota_entrada = :numero AND r.serie = :serie
               AND r.codigo_empresa = :empresa AND e.id_entidade = (SELECT f.id_entidade FROM tulva_mat.fornecedor f
                                                                     WHERE f.codigo_fornecedor = :fornecedor)
             ORDER BY r.id_recepcao_produto
             LIMIT 1)"_s,
                                              {{u"numero"_s, v("NOTA_ENTRADA")},
                                               {u"serie"_s, v("SERIE")},
                                               {u"empresa"_s, v("CODIGO_EMPRESA")},
                                               {u"fornecedor"_s, v("CODIGO_FORNECEDOR")}});
        if (q.rowCount() > 0) {
            l.idRecepcaoFisica = q.value(0, 0);
            l.dataRecepcaoFisica = q.value(0, 1);
        }
    }
    return l;
}

std::optional<frame::Recusa> RecusaImportacaoDuplicada(platform::Connection& banco, const QVariantMap& linha, bool inserindo)
{
    const QString chave = linha.value(u"CHAVE_ACESSO_NFE"_s).toString().trimmed();
    if (!inserindo || linha.value(u"IMPORTADA"_s).toInt() != 1 || chave.isEmpty()) return std::nullopt;
    TravaChaveAcesso(banco, linha.value(u"CODIGO_EMPRESA"_s), chave);
    const platform::Result q = banco.exec(uR"(
        SELECT /*PRG #1753*/ n.nota_entrada, n.data_entrada
          FROM tulva_mat.nota_entrada n
         WHERE n.codigo_empresa = :empresa AND n.chave_acesso_nfe = :chave AND n.sequencial_nota_entrada <> :nota
         ORDER BY n.sequencial_nota_entrada
         LIMIT 1)"_s,
                                          {{u"empresa"_s, linha.value(u"CODIGO_EMPRESA"_s)},
                                           {u"chave"_s, chave},
                                           {u"nota"_s, linha.value(u"SEQUENCIAL_NOTA_ENTRADA"_s)}});
    if (q.rowCount() == 0) return std::nullopt;
    return erro(u"Uma nota de entrada com esta chave de acesso já existe cadastrada no sistema\r\rDocumento: "_s
                + numTexto(q.value(0, 0).toDouble()) + u"\rData de Entrada: "_s + q.value(0, 1).toDateTime().toString(u"dd/MM/yyyy"_s)
                + u"\rChave de Acesso: "_s + chave);
}

} // namespace tulva::entry_notes::list
