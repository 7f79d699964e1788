// The detail window's return bulletins: the link and unlink of a bulletin, each with the note's
// new products value and total and the note's save in one unit; the bulletin's value
// (PreencherDados), the card-paid order's refund, the new financial return's switch and the date
// and value locks while bulletins are linked.
#include "entry_notes/base/DevolucaoFinanceira.h"
#include "entry_notes/detail/ContratoBoletimDetalhe.h"
#include "entry_notes/detail/TF_Nota_Entrada_Detalhe_Novo.h"

#include "frame/Rotinas.h"
#include "frame/Biblioteca.h"
#include "frame/TF_PesquisaGlobal5.h"
#include "platform/Abort.h"
#include "platform/DBControls.h"
#include "platform/Database.h"
#include "platform/Field.h"
#include "platform/Messages.h"
#include "platform/Query.h"

#include <QGroupBox>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::detail {

namespace {

void Poe(platform::Query& n, const char* coluna, const QVariant& v)
{
    if (!n.editing()) n.edit();
    n.field(QString::fromLatin1(coluna)).setValue(v);
}

// A bulletin's items as the value reads them.
std::vector<ItemBoletim> ItensDoBoletim(const platform::Result& r)
{
    std::vector<ItemBoletim> itens;
    itens.reserve(r.rowCount());
    for (int i = 0; i < r.rowCount(); ++i)
        itens.push_back({r.value(i, 0), r.value(i, 1).toDouble(), r.value(i, 2).toDouble(), r.value(i, 3).toDouble(),
                         r.value(i, 4).toDouble(), r.value(i, 5).toDouble(), r.value(i, 6).toDouble(), r.value(i, 7).toString()});
    return itens;
}

} // namespace

bool TF_Nota_Entrada_Detalhe_Novo::BoletimPedidoCartao(double /*nota*/) { return DevolucaoPagaComCartao(); }

bool TF_Nota_Entrada_Detalhe_Novo::NovaDevolucaoFinanceiraAtiva()
{
    return entry_notes::NovaDevolucaoFinanceiraAtiva(frame::LeConfig(nota().database()->connection(), u"INICIO_NOVA_DEV_FINANCEIRA"_s),
                                   valor("DATA_ENTRADA").toDate());
}

void TF_Nota_Entrada_Detalhe_Novo::DBDateEdit1Exit() { GRB_RegraFinanceira->setVisible(NovaDevolucaoFinanceiraAtiva()); }

void TF_Nota_Entrada_Detalhe_Novo::TravaDataComBoletim(platform::DBDateEdit* data, const QString& campo)
{
    if (FsolicitarBoletimOcorrencia != 1) return;
    const bool trava = PossuiBoletim() && valor("IMPRIME_NOTA").toInt() == 1;
    if (trava)
        platform::Messages::advertencia(u"Não é possível alterar a \""_s + campo
                                        + u"\", pois existe Boletim de Ocorrencia vinculado na Nota de Entrada "_s);
    data->setReadOnly(trava);
}

void TF_Nota_Entrada_Detalhe_Novo::PreencherDados(bool adiciona, double valorBoletim, const QVariant& cliente)
{
    platform::Query& n = nota();
    const double produtos = valor("TOTAL_PRODUTOS").toDouble();
    if (!adiciona) {
        Poe(n, "TOTAL_PRODUTOS", produtos - valorBoletim);
    } else if (PossuiBoletim()) {
        Poe(n, "TOTAL_PRODUTOS", produtos + valorBoletim);
    } else {
        // The first bulletin names the note's client and, when the note has none, its issue day.
        Poe(n, "CODIGO_CLIENTE", cliente);
        DBEdit1->reload();
        DBEdit1Exit();
        if (platform::isNull(valor("DATA_EMISSAO")))
            Poe(n, "DATA_EMISSAO", QDateTime(frame::DataServidor(n.database()->connection()).date(), QTime(0, 0)));
        Poe(n, "TOTAL_PRODUTOS", valorBoletim);
    }
    Poe(n, "VALOR_TOTAL", valor("TOTAL_PRODUTOS"));
}

void TF_Nota_Entrada_Detalhe_Novo::GravaBoletimComNota(const QString& atualizacao, const QVariant& boletim, bool adiciona,
                                                        const QString& problema)
{
    platform::Query& n = nota();
    platform::Connection& banco = n.database()->connection();
    const QVariant produtos = valor("TOTAL_PRODUTOS"), total = valor("VALOR_TOTAL");
    try {
        platform::Transaction unidade(banco);
        const platform::Result itens = banco.exec(SqlItensBoletim(), {{u"id_boletim"_s, boletim}});
        PreencherDados(adiciona, ValorBoletim(ItensDoBoletim(itens)), itens.rowCount() ? itens.value(0, 2) : QVariant());
        PesoNota();
        Valor_Total();
        banco.execute(atualizacao, {{u"id"_s, boletim},
                                    {u"nota"_s, valor("SEQUENCIAL_NOTA_ENTRADA")},
                                    {u"atualiza"_s, v_atualiza_boletim ? 1 : 0}});
        // The header's sums and its save close the unit: a refused or failed save leaves the
        // bulletin as it was.
        AtualizaValorNota();
        if (n.updatesPending()) throw platform::Abort();
        unidade.commit();
    } catch (const platform::Abort&) {
        Poe(n, "TOTAL_PRODUTOS", produtos);
        Poe(n, "VALOR_TOTAL", total);
    } catch (const std::exception& e) {
        Poe(n, "TOTAL_PRODUTOS", produtos);
        Poe(n, "VALOR_TOTAL", total);
        platform::Messages::erro(problema + QString::fromUtf8(e.what()));
    }
}

void TF_Nota_Entrada_Detalhe_Novo::AplicaRegraFinanceiraBoletim()
{
    Q_BO->close();
    Q_BO->bind(u"sequencial_nota_entrada"_s, valor("SEQUENCIAL_NOTA_ENTRADA")).open();
    if (!GRB_RegraFinanceira->isVisibleTo(this)) return;
    cxDB_RegraFinanceira->setEnabled(true);
    if (!BoletimPedidoCartao(valor("SEQUENCIAL_NOTA_ENTRADA").toDouble())) return;
    // The card's own refund settles an order paid by card: the rule is "R" and stays so.
    Poe(nota(), "REGRA_FINANCEIRA_DEVOLUCAO", u"R"_s);
    cxDB_RegraFinanceira->reload();
    cxDB_RegraFinanceira->setEnabled(false);
}

void TF_Nota_Entrada_Detalhe_Novo::SpeedButton8Click()
{
    if (!SpeedButton8->isEnabled()) return;
    QVariant boletim;
    frame::F_PesquisaGlobal5->Open(SqlBoletinsOfertados(),
                                   {{u"codigo_empresa"_s, valor("CODIGO_EMPRESA")},
                                    {u"codigo_cliente"_s, valor("CODIGO_CLIENTE")},
                                    {u"cgc_cliente"_s, valor("CGC_CLIENTE")}},
                                   1, boletim, QString(), frame::pgWordSearch, 1, 1);
    if (!platform::isNull(boletim)) {
        if (DBEdit7->hasFocus()) DBEdit29->setFocus(Qt::OtherFocusReason);
        const QVariant itens = nota().database()->connection().scalar(
            u"SELECT /*PRG #1754*/ count(*) FROM tulva_ven.boletim_ocorrencia_dev_item i "
            u"JOIN tulva_ven.boletim_ocorrencia_dev b ON b.id_boletim_ocorrencia_dev = i.id_boletim_ocorrencia_dev "
            u"WHERE b.id_boletim_ocorrencia_dev = CAST(:id AS numeric) AND COALESCE(b.operacao, '') <> 'R'"_s,
            {{u"id"_s, boletim}});
        if (itens.toInt() == 0) {
            platform::Messages::advertencia(kMsgBoletimSemItens);
            throw platform::Abort();
        }
        GravaBoletimComNota(uR"(
            UPDATE /*PRG #1754*/ tulva_ven.boletim_ocorrencia_dev
               SET sequencial_nota_entrada = CAST(:nota AS numeric),
                   nota_entrada = CASE WHEN CAST(:atualiza AS integer) = 1 THEN 1 ELSE nota_entrada END
             WHERE id_boletim_ocorrencia_dev = CAST(:id AS numeric) AND COALESCE(operacao, '') <> 'R')"_s,
                            boletim, true, kMsgProblemaAdicionarBoletim);
    } else {
        PesoNota();
        Valor_Total();
    }
    ReabreItensEmSilencio(valor("SEQUENCIAL_NOTA_ENTRADA"));
    AplicaRegraFinanceiraBoletim();
}

void TF_Nota_Entrada_Detalhe_Novo::SpeedButton9Click()
{
    if (!SpeedButton9->isEnabled() || !PossuiBoletim()) return;
    if (platform::Messages::confirmacao(u"Deseja excluir o registro selecionado?"_s)) {
        GravaBoletimComNota(uR"(
            UPDATE /*PRG #1754*/ tulva_ven.boletim_ocorrencia_dev
               SET sequencial_nota_entrada = NULL,
                   nota_entrada = CASE WHEN CAST(:atualiza AS integer) = 1 THEN 0 ELSE nota_entrada END
             WHERE id_boletim_ocorrencia_dev = CAST(:id AS numeric)
               AND sequencial_nota_entrada = CAST(:nota AS numeric))"_s,
                            Q_BO->field(u"ID_BOLETIM_OCORRENCIA_DEV"_s).value(), false, kMsgProblemaExcluirBoletim);
    }
    AplicaRegraFinanceiraBoletim();
}

} // namespace tulva::entry_notes::detail
