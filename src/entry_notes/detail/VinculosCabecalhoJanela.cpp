// The header's links of the detail window: the requester, the commission or freight closing and
// the physical reception, over VinculosCabecalhoDetalhe.h's statements.
#include "entry_notes/detail/TF_Nota_Entrada_Detalhe_Novo.h"
#include "entry_notes/detail/VinculosCabecalhoDetalhe.h"

#include "frame/Rotinas.h"
#include "frame/Biblioteca.h"
#include "frame/TF_PesquisaGlobal.h"
#include "frame/TF_PesquisaGlobal5.h"
#include "platform/Abort.h"
#include "platform/DBControls.h"
#include "platform/Database.h"
#include "platform/Field.h"
#include "platform/Messages.h"
#include "platform/Query.h"

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::detail {

namespace {

bool EmEdicao(const platform::Query& q)
{
    return q.editing();
}

void PoeNaNota(platform::Query& n, const QString& coluna, const QVariant& v)
{
    if (!EmEdicao(n)) n.edit();
    n.field(coluna).setValue(v);
}

} // namespace

void TF_Nota_Entrada_Detalhe_Novo::b_solicitanteClick()
{
    frame::TF_PesquisaGlobal pesquisa(this);
    pesquisa.setObjectName(u"F_PesquisaSolicitante"_s);
    pesquisa.Query->setSql(uR"(SELECT /*PRG #1754*/ f.nome AS "Nome", f.codigo_funcionario AS "Código"
  FROM tulva_rh.funcionario f JOIN tulva_ven.v_entidade e ON e.id_entidade = f.id_entidade
 WHERE upper(f.nome) LIKE :wordsearch ORDER BY f.nome)"_s);
    pesquisa.ResultField = 2;
    pesquisa.WordSearch = true;
    QVariant escolhido;
    pesquisa.Open(escolhido);
    if (platform::isNull(escolhido)) return;
    PoeNaNota(nota(), u"CODIGO_FUNCIONARIO"_s, escolhido);
    DBEdit11->reload();
    DBEdit11Exit();
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit11Exit()
{
    platform::Query& n = nota();
    platform::Connection& banco = n.database()->connection();
    const platform::Result r = banco.exec(SqlSolicitante(), {{u"codigo_funcionario"_s, valor("CODIGO_FUNCIONARIO")}});
    const QVariant nome = r.rowCount() > 0 ? r.value(0, 0) : QVariant();
    if (platform::Field* f = n.findField(u"NOME"_s); f && EmEdicao(n)) f->setValue(nome);
    if (platform::isNull(nome)) return; // a requester without name: accepted as it is
    if (frame::EntidadeAtiva(banco, r.value(0, 1).toDouble()) != 1) {
        platform::Messages::erro(kMsgSolicitanteInativo);
        DBEdit11->setFocus();
        throw platform::Abort();
    }
}

void TF_Nota_Entrada_Detalhe_Novo::b_comissaoentidadeClick()
{
    if (platform::isNull(valor("CODIGO_FORNECEDOR"))) {
        platform::Messages::advertencia(kMsgInformeFornecedor);
        if (DBEdit1->isEnabled()) DBEdit1->setFocus();
        return;
    }
    if (!valida_comissao_compra && !valida_fechamento_frete_compra) return;
    frame::TF_PesquisaGlobal pesquisa(this);
    pesquisa.setObjectName(u"F_PesquisaFechamentoComissao"_s);
    pesquisa.Query->setSql(SqlFechamentosOfertados());
    pesquisa.Query->bind(u"codigo_fornecedor"_s, valor("CODIGO_FORNECEDOR"));
    pesquisa.Query->bind(u"tipo"_s, TipoFechamento(valida_comissao_compra));
    pesquisa.Query->bind(u"sequencial_nota_entrada"_s, valor("SEQUENCIAL_NOTA_ENTRADA"));
    pesquisa.ResultField = 4;
    pesquisa.WordSearch = false;
    QVariant escolhido;
    pesquisa.Open(escolhido);
    if (platform::isNull(escolhido)) return;
    PoeNaNota(nota(), u"ID_CONTA_CORRENTE_ENTIDADE"_s, escolhido);
    DBE_ComissaoEntidade->reload();
    DBE_ComissaoEntidadeExit();
}

void TF_Nota_Entrada_Detalhe_Novo::DBE_ComissaoEntidadeExit()
{
    if (DBE_ComissaoEntidade->text().trimmed().isEmpty()) return;
    if (!valida_comissao_compra && !valida_fechamento_frete_compra) return;
    platform::Query& n = nota();
    bool numero = false;
    const double id = DBE_ComissaoEntidade->text().trimmed().toDouble(&numero);
    const platform::Result r =
        numero ? n.database()->connection().exec(SqlFechamentoDigitado(),
                                                 {{u"id"_s, id},
                                                  {u"tipo"_s, TipoFechamento(valida_comissao_compra)},
                                                  {u"sequencial_nota_entrada"_s, valor("SEQUENCIAL_NOTA_ENTRADA")}})
               : platform::Result();
    const auto recusa = [&](const QString& texto) {
        platform::Messages::advertencia(texto);
        PoeNaNota(n, u"ID_CONTA_CORRENTE_ENTIDADE"_s, QVariant());
        DBE_ComissaoEntidade->reload();
        DBE_ComissaoEntidade->setFocus();
    };
    if (!numero || r.rowCount() == 0) {
        recusa(MensagemFechamentoNaoLocalizado(valida_comissao_compra));
        return;
    }
    if (r.value(0, u"codigo_fornecedor"_s).toDouble() != valor("CODIGO_FORNECEDOR").toDouble())
        recusa(kMsgFornecedorDiferenteFechamento);
}

void TF_Nota_Entrada_Detalhe_Novo::SpeedButton7Click()
{
    // The word-search list, "Iniciado" on the reception's code; the code chosen comes back.
    QVariant escolhida;
    frame::F_PesquisaGlobal5->Open(SqlRecepcoesOfertadas(),
                                   {{u"codigo_empresa"_s, valor("CODIGO_EMPRESA")}, {u"codigo_fornecedor"_s, valor("CODIGO_FORNECEDOR")}},
                                   1, escolhida, QString(), frame::pgWordSearch, 1, 1);
    if (platform::isNull(escolhida)) return;
    PoeNaNota(nota(), u"ID_RECEPCAO_PRODUTO"_s, escolhida);
    DBEdit16->reload();
    try {
        DBEdit16Exit();
    } catch (const platform::Abort&) {
    }
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit16Exit()
{
    platform::Query& n = nota();
    if (platform::isNull(valor("ID_RECEPCAO_PRODUTO"))) return;
    const platform::Field& f = n.field(u"ID_RECEPCAO_PRODUTO"_s);
    // A note being inserted, or one whose reception changed, takes only a reception no note holds.
    const bool mudou = n.state() == platform::DatasetState::Insert
                       || (n.state() == platform::DatasetState::Edit && f.oldValue().toDouble() != f.value().toDouble());
    const platform::Result r = n.database()->connection().exec(
        SqlRecepcaoDigitada(mudou), {{u"id_recepcao_produto"_s, f.value()},
                                     {u"codigo_empresa"_s, valor("CODIGO_EMPRESA")},
                                     {u"codigo_fornecedor"_s, valor("CODIGO_FORNECEDOR")}});
    if (r.rowCount() > 0) return;
    platform::Messages::advertencia(kMsgRecepcaoNaoInformada);
    PoeNaNota(n, u"ID_RECEPCAO_PRODUTO"_s, QVariant());
    DBEdit16->reload();
    DBEdit16->setFocus();
    throw platform::Abort();
}

} // namespace tulva::entry_notes::detail
