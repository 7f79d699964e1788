// The header's exit rules as data to data.
#include "manual_notes/SaidasCabecalhoNota.h"

using namespace Qt::StringLiterals;

namespace tulva::manual_notes {

namespace {

// Text made of spaces counts as blank, but a numeric 0 does not, because its text is "0". Callers
// for which 0 means none must test that themselves, as SaidaTransportadora does.
bool vazio(const QVariant& v) { return !v.isValid() || v.isNull() || v.toString().trimmed().isEmpty(); }

// Builds a refused exit with no columns in valores. A caller that must also set or clear columns
// has to assign them afterwards.
SaidaCampo recusa(SaidaCampo::Tipo tipo, const QString& mensagem, const QString& foco = {})
{
    SaidaCampo s;
    s.tipo = tipo;
    s.mensagem = mensagem;
    s.foco = foco;
    s.recusa = true;
    return s;
}

} // namespace

AcessoPropriedade RegraPropriedade(const QString& calculoFaturamento, const QString& ramo, bool relacaoTipo5, bool relacaoTipo9)
{
    // The method is tested before the line of business and overrides it: METODO_A with "AGRI" and
    // no type 9 relation gives Desabilita, not Habilita. Letter case is ignored for the method but
    // matters for ramo.
    if (calculoFaturamento.toUpper() == u"METODO_A") return relacaoTipo9 ? AcessoPropriedade::Habilita : AcessoPropriedade::Desabilita;
    if (ramo == u"FRIG" || ramo == u"SOAP") return relacaoTipo5 ? AcessoPropriedade::Habilita : AcessoPropriedade::Desabilita;
    if (ramo == u"AGRI") return AcessoPropriedade::Habilita;
    return AcessoPropriedade::Esconde;
}

SaidaCampo SaidaCliente(bool informado, const std::optional<ClienteLido>& cliente)
{
    // Tipo stays Nenhuma and valores stays empty, so the refusal is silent and sets no column.
    if (!informado) {
        SaidaCampo s;
        s.recusa = true;
        return s;
    }
    SaidaCampo s;
    // Filled before the checks because refused exits carry these columns too. With no customer
    // found they hold empty variants, which clear the name and state of the previous one.
    s.valores = {{u"RAZAO_SOCIAL_CLIENTE"_s, cliente ? QVariant(cliente->razaoSocial) : QVariant()},
                 {u"ESTADO_CLIENTE"_s, cliente ? QVariant(cliente->uf) : QVariant()},
                 // The note's stored state is its customer's: the item window's natures and the
                 // item checks compare it with the company's (a new note had none, which refused
                 // every nature within the state).
                 {u"UF"_s, cliente ? QVariant(cliente->uf) : QVariant()}};
    // A customer that was not found and one that is inactive get the same error.
    if (!cliente || !cliente->entidadeAtiva) {
        SaidaCampo r = recusa(SaidaCampo::Tipo::Erro,
                              u"Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "_s);
        // recusa() returns a fresh result, so the columns are copied over; without this the
        // refused exit would leave the former customer's name and state in place.
        r.valores = s.valores;
        return r;
    }
    return s;
}

bool PesagemARecarregar(const QVariant& anterior, const QVariant& id, bool somenteLeitura)
{
    // The ids are compared as text, so an integer 15 and the string "15" count as the same
    // weighing. A blank id or a read-only window also means there is nothing to read.
    return !vazio(id) && !somenteLeitura && (vazio(anterior) || anterior.toString() != id.toString());
}

SaidaCampo SaidaPesagem(const QVariant& anterior, const QVariant& id, bool somenteLeitura, const std::optional<PesagemLida>& p)
{
    // Must come before the test of p: with an unchanged id, an absent p then yields an empty
    // result instead of the "Pesagem inválida" error.
    if (!PesagemARecarregar(anterior, id, somenteLeitura)) return {};
    if (!p) return recusa(SaidaCampo::Tipo::Erro, u"Pesagem inválida ou não cadastrada no sistema!"_s, u"pesagem"_s);
    if (p->cancelada) {
        SaidaCampo s = recusa(SaidaCampo::Tipo::Erro, u"ATENÇÃO! Pesagem Balanção informada foi Cancelada."_s, u"pesagem"_s);
        // The weight columns are not listed, so this result leaves them as they are.
        s.valores = {{u"ID_PESAGEM"_s, QVariant()}, {u"PLACA_VEICULO"_s, QVariant()}, {u"UF_PLACA"_s, QVariant()}};
        return s;
    }
    SaidaCampo s;
    s.valores = {{u"PESO_LIQUIDO"_s, p->pesoLiquido}, {u"PESO_BRUTO"_s, p->pesoBruto}, {u"PLACA_VEICULO"_s, p->placa},
                 {u"UF_PLACA"_s, p->ufPlaca}};
    return s;
}

SaidaCampo SaidaCupom(const QString& numero, bool temEquipamento, bool temData, const std::vector<NotaReferenciadaLida>& achados)
{
    SaidaCampo s;
    const QString n = numero.trimmed();
    // The literal "0" stands for no coupon; the comparison is on text, so "00" goes on to the
    // search rules.
    if (n.isEmpty() || n == u"0") return s;
    // Set once for the messages that follow; the single-match case resets it to Nenhuma. recusa
    // stays false throughout, so this exit informs but does not hold the focus.
    s.tipo = SaidaCampo::Tipo::Informacao;
    if (!temEquipamento) {
        s.mensagem = u"Informe o PDV para realizar a pesquisa do cupom!"_s;
        return s;
    }
    if (!temData) {
        s.mensagem = u"Informe a data de emissão realizar a pesquisa do cupom!"_s;
        return s;
    }
    if (achados.size() == 1) {
        const NotaReferenciadaLida& a = achados.front();
        s.tipo = SaidaCampo::Tipo::Nenhuma;
        s.valores = {{u"ESPECIE_REFERENCIADA"_s, a.especie},         {u"SERIE_REFERENCIADA"_s, a.serie},
                     {u"NUMERO_NOTA_REFERENCIADA"_s, a.numero},      {u"ID_NOTA_FISCAL_REFERENCIA"_s, a.idNotaFiscal},
                     {u"DATA_EMISSAO_REFERENCIADA"_s, a.dataEmissao}};
        return s;
    }
    // Placed after the single-match return and the missing-input returns, so the typed number
    // survives in those cases and is cleared only for zero or several matches.
    s.valores = {{u"NUMERO_CUPOM_FISCAL"_s, QVariant()}};
    if (achados.empty()) {
        s.mensagem = u"Não foi encontrado o Cupom Fiscal informado, clique no botão para realizar a pesquisa!"_s;
        s.foco = u"numero_cupom"_s;
    } else {
        s.mensagem = u"Foram encontrados "_s + QString::number(achados.size()) + u" Cupons Fiscais com o número informado!"_s;
        s.abrePesquisa = true;
    }
    return s;
}

SaidaCampo SaidaNotaReferenciada(const QString& numero, const QString& especie, const QString& serie,
                                 const std::optional<NotaReferenciadaLida>& n)
{
    // Species and series are left as they are; only the id and date that tie the row to a found
    // note are cleared.
    if (numero.trimmed().isEmpty()) {
        SaidaCampo s;
        s.valores = {{u"ID_NOTA_FISCAL_REFERENCIA"_s, QVariant()}, {u"DATA_EMISSAO_REFERENCIADA"_s, QVariant()}};
        return s;
    }
    // Species is checked before series, so with both blank the user is sent to the species first.
    if (especie.trimmed().isEmpty())
        return recusa(SaidaCampo::Tipo::Informacao, u"A espécie da nota de referência deve ser informada."_s,
                      u"especie_referenciada"_s);
    if (serie.trimmed().isEmpty())
        return recusa(SaidaCampo::Tipo::Informacao, u"A série da nota de referência deve ser informada."_s,
                      u"serie_referenciada"_s);
    SaidaCampo s;
    if (!n) {
        s.tipo = SaidaCampo::Tipo::Informacao;
        s.mensagem = u"Nota de Referência não encontrada!"_s;
        s.foco = u"numero_referenciada"_s;
        return s;
    }
    // The found note's own species, series and number replace what was typed, along with its id
    // and date.
    s.valores = {{u"ESPECIE_REFERENCIADA"_s, n->especie},         {u"SERIE_REFERENCIADA"_s, n->serie},
                 {u"NUMERO_NOTA_REFERENCIADA"_s, n->numero},      {u"ID_NOTA_FISCAL_REFERENCIA"_s, n->idNotaFiscal},
                 {u"DATA_EMISSAO_REFERENCIADA"_s, n->dataEmissao}};
    return s;
}

SaidaCampo SaidaEquipamentoEcf(const QString& codigo, const std::optional<PdvLido>& pdv)
{
    // Shared by the blank and the unknown code, so that both drop the previous equipment's
    // sequence and name.
    const std::vector<std::pair<QString, QVariant>> limpa = {{u"SEQUENCIAL_PDV"_s, QVariant()}, {u"NOME_PDV"_s, QVariant()}};
    SaidaCampo s;
    if (codigo.trimmed().isEmpty()) {
        s.valores = limpa;
        return s;
    }
    if (!pdv) {
        // The assignment replaces the whole of s, so limpa has to be set after it.
        s = recusa(SaidaCampo::Tipo::Aviso, u"ATENÇÃO: Equipamento ECF não cadastro. Por favor verifique!"_s, u"equipamento_ecf"_s);
        s.valores = limpa;
        return s;
    }
    s.valores = {{u"SEQUENCIAL_PDV"_s, pdv->sequencialPdv}, {u"NOME_PDV"_s, pdv->nome}};
    return s;
}

SaidaCampo SaidaPedido(const std::optional<PedidoLido>& p)
{
    // Built by hand instead of through recusa(), which would set the refusal flag: here the error
    // is shown and the order focused, but the exit is not refused.
    if (!p) {
        SaidaCampo s;
        s.tipo = SaidaCampo::Tipo::Erro;
        s.mensagem = u"Pedido inexistente!"_s;
        s.foco = u"pedido"_s;
        return s;
    }
    SaidaCampo s;
    s.valores = {{u"EMISSAO_PEDIDO"_s, p->dataEmissao}, {u"SEQUENCIAL_PEDIDO"_s, p->sequencialPedido},
                 {u"SEQUENCIAL_ROMANEIO"_s, p->sequencialRomaneio}};
    return s;
}

SaidaCampo SaidaTransportadora(const QVariant& transportadora, const QVariant& razaoSocial, bool entidadeAtiva)
{
    SaidaCampo s;
    s.valores = {{u"RAZAO_SOCIAL_TRANSPORTADORA"_s, razaoSocial}};
    // Null, blank and 0 all mean no carrier, so entidadeAtiva matters only once a carrier is
    // given. With carrier 0 and entidadeAtiva false the exit passes.
    if (!vazio(transportadora) && transportadora.toDouble() != 0 && !entidadeAtiva) {
        SaidaCampo r = recusa(SaidaCampo::Tipo::Erro,
                              u"Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "_s);
        // The name is carried into the refusal, so the user sees which carrier was rejected.
        r.valores = s.valores;
        return r;
    }
    return s;
}

std::optional<QVariant> NumeroPorEspecieSerie(bool controlaNumeracao, const QString& especie, const QString& serie,
                                              const QString& especieInicial, const QString& serieInicial, double notaInicial,
                                              qint64 proximo)
{
    // nullopt means the number is not to be touched, which differs from returning a variant to
    // store.
    if (!controlaNumeracao) return std::nullopt;
    // Both must match to get the old number back. With "NF" and "1" at the start, number 120 and
    // next 135, going to series "2" gives 135 and returning to "1" gives 120. The first is held as
    // a double, the second as a 64-bit integer.
    if (serie == serieInicial && especie == especieInicial) return QVariant(notaInicial);
    return QVariant(qlonglong(proximo));
}

std::vector<std::pair<QString, QVariant>> ReferenciaDaCategoria(const QVariant& especieReferenciada, const QVariant& serieReferenciada,
                                                                const QVariant& especie, const QVariant& serie,
                                                                const QVariant& finalidade)
{
    // Holds only the columns to change, so it comes back empty when the reference is complete and
    // the purpose is neither blank nor "1".
    std::vector<std::pair<QString, QVariant>> v;
    if (vazio(especieReferenciada)) v.emplace_back(u"ESPECIE_REFERENCIADA"_s, especie);
    if (vazio(serieReferenciada)) v.emplace_back(u"SERIE_REFERENCIADA"_s, serie);
    // A purpose already set to something else, such as "3", is kept.
    if (vazio(finalidade) || finalidade.toString().trimmed() == u"1") v.emplace_back(u"FINALIDADE_EMISSAO"_s, u"2"_s);
    return v;
}

} // namespace tulva::manual_notes
