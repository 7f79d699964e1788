// The credit-bureau tab of the title detail: its two lists and the negotiation boleto.
#include "receivables/SerasaTitulo.h"

#include "boleto_issuing/TF_eDocImpressaoBoleto.h"
#include "frame/ClausulaIn.h"
#include "platform/Abort.h"
#include "platform/DBGrid.h"
#include "platform/DataSource.h"
#include "platform/Database.h"
#include "platform/Field.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/Query.h"

#include <QGroupBox>
#include <QPushButton>

namespace tulva::receivables {

using namespace Qt::StringLiterals;

AbaSerasa::AbaSerasa(const platform::FormBuilder& ui, platform::Area pagina)
{
    using platform::Arrange, platform::grow;
    // The titles grouped with this one in its credit-bureau items.
    Q_OrigemSerasa = ui.query(u"Q_OrigemSerasa"_s, uR"(
        SELECT t.codigo_empresa, t.sequencial_titulo_receber, ind.descricao AS indice, et.codigo_especie,
               t.numero_titulo, t.data_vencimento, t.valor
          FROM tulva_fin.serasa_pefin_item i
          JOIN tulva_fin.serasa_pefin_item_documento d ON d.id_serasa_pefin_item = i.id_serasa_pefin_item
          JOIN tulva_fin.titulo_receber t ON t.sequencial_titulo_receber = d.sequencial_titulo_receber
          LEFT JOIN tulva_fin.indice ind ON ind.codigo_indice = t.codigo_indice
          LEFT JOIN tulva_fin.especie_titulo et ON et.sequencial_especie_titulo = t.sequencial_especie_titulo
         WHERE i.indicador_tipo_comunicado = 'B'
           AND EXISTS (SELECT 1 FROM tulva_fin.serasa_pefin_item_documento x
                        WHERE x.id_serasa_pefin_item = i.id_serasa_pefin_item AND x.sequencial_titulo_receber = :titulo)
         ORDER BY t.codigo_empresa, t.sequencial_titulo_receber)"_s);
    // The items of communication "B" holding the title, with their batch.
    Q_BoletoSerasa = ui.query(u"Q_BoletoSerasa"_s, uR"(
        SELECT i.codigo_empresa, i.data_emissao, i.data_vencimento, i.valor_boleto, i.id_especie_cobranca,
               i.id_serasa_pefin_item, i.sequencial_titulo_gerado, i.numero_titulo, i.numero_titulo_banco, i.data_base,
               p.data_fechamento, p.usuario_fechamento, p.numero_remessa
          FROM tulva_fin.serasa_pefin_item i
          LEFT JOIN tulva_fin.serasa_pefin p ON p.id_serasa_pefin = i.id_serasa_pefin
         WHERE i.indicador_tipo_comunicado = 'B'
           AND EXISTS (SELECT 1 FROM tulva_fin.serasa_pefin_item_documento x
                        WHERE x.id_serasa_pefin_item = i.id_serasa_pefin_item AND x.sequencial_titulo_receber = :titulo)
         ORDER BY i.id_serasa_pefin_item)"_s);
    for (platform::Query* q : {Q_OrigemSerasa, Q_BoletoSerasa}) {
        q->beforeOpen = [this, q](platform::Dataset&) { q->bind(u"titulo"_s, titulo_); };
        q->afterOpen = [](platform::Dataset& d) {
            const QString valor = d.findField(u"VALOR"_s) ? u"VALOR"_s : u"VALOR_BOLETO"_s;
            d.field(valor).displayFormat = u",0.00"_s;
        };
    }
    DS_OrigemSerasa = ui.source(u"DS_OrigemSerasa"_s, Q_OrigemSerasa);
    DS_BoletoSerasa = ui.source(u"DS_BoletoSerasa"_s, Q_BoletoSerasa);

    platform::Area origem = pagina.group(u"gbOrigemSerasa"_s, u" Origem "_s, Arrange::Column, grow());
    gbOrigemSerasa = origem.as<QGroupBox>();
    GridOrigemSerasa = origem.grid(u"GridOrigemSerasa"_s, DS_OrigemSerasa,
                                   {{u"CODIGO_EMPRESA"_s, u"Empresa"_s},
                                    {u"SEQUENCIAL_TITULO_RECEBER"_s, u"Chave"_s},
                                    {u"INDICE"_s, u"Índice"_s},
                                    {u"CODIGO_ESPECIE"_s, u"Espécie"_s},
                                    {u"NUMERO_TITULO"_s, u"Número Título"_s},
                                    {u"DATA_VENCIMENTO"_s, u"Vencimento"_s},
                                    {u"VALOR"_s, u"Valor"_s}},
                                   grow());
    platform::Area boleto = pagina.group(u"gbBoletoSerasa"_s, u"Boleto Destino"_s, Arrange::Column, grow());
    gbBoletoSerasa = boleto.as<QGroupBox>();
    GridBoletoSerasa = boleto.grid(u"GridBoletoSerasa"_s, DS_BoletoSerasa,
                                   {{u"CODIGO_EMPRESA"_s, u"Empresa"_s},
                                    {u"NUMERO_TITULO"_s, u"Número Título"_s},
                                    {u"NUMERO_TITULO_BANCO"_s, u"Número Título Banco"_s},
                                    {u"DATA_EMISSAO"_s, u"Emissão"_s},
                                    {u"DATA_VENCIMENTO"_s, u"Vencimento"_s},
                                    {u"VALOR_BOLETO"_s, u"Valor"_s}},
                                   grow());
    for (platform::DBGrid* g : {GridOrigemSerasa, GridBoletoSerasa}) g->setReadOnly(true);
    platform::Area botoes = boleto.nested(Arrange::Row);
    B_VisualizaSerasa = botoes.button(u"B_VisualizaSerasa"_s, u"Visualiza"_s);
    B_VisualizaSerasa->setEnabled(false);
    botoes.stretch();
}

void AbaSerasa::Ativa(const QVariant& titulo)
{
    titulo_ = titulo;
    for (platform::Query* q : {Q_OrigemSerasa, Q_BoletoSerasa}) {
        q->close();
        q->open();
    }
    B_VisualizaSerasa->setEnabled(!Q_BoletoSerasa->isEmpty());
}

void AbaSerasa::VisualizaClick(QWidget* pai, bool pelaTela, const QVariant& empresa)
{
    if (!B_VisualizaSerasa->isEnabled() || Q_BoletoSerasa->isEmpty()) return;
    const auto campo = [this](const char* c) { return Q_BoletoSerasa->field(QString::fromLatin1(c)).value(); };
    if (platform::textOf(campo("DATA_FECHAMENTO")).trimmed().isEmpty()
        && platform::textOf(campo("USUARIO_FECHAMENTO")).trimmed().isEmpty()) {
        platform::Messages::erro(u"Atenção! Não é possivel visualizar o boleto pois a remessa "_s + platform::textOf(campo("NUMERO_REMESSA"))
                                 + u" ainda não foi fechada. Por favor, verifique!"_s);
        platform::abortSilently();
    }
    const QVariant item = campo("ID_SERASA_PEFIN_ITEM");
    const QDate dataBase = campo("DATA_BASE").toDate();
    platform::Connection& banco = Q_BoletoSerasa->database()->connection();
    {
        // The temporary title, its boleto and its removal are one unit: a failure rolls all of
        // it back, so no temporary title outlives a failed view.
        platform::Transaction unidade(banco);
        const QVariant gerado =
            banco.scalar(u"SELECT tulva_fin_pkg_serasa_pefin_item.gera_boleto_pefin(:item)"_s, {{u"item"_s, item}});
        frame::LimpaClausulaIn(banco, 10);
        frame::GravaClausulaIn(banco, 10, gerado);
        {
            boleto_issuing::TF_eDocImpressaoBoleto boletos(pai);
            boletos.ImpressaoBoletoPelaTelaTituloReceber = pelaTela;
            boletos.ID_SERASA_PEFIN_ITEM = platform::valueOrZero(item);
            boletos.Imprimir = false;
            boletos.Empresa = platform::valueOrZero(empresa);
            boletos.GerarBoleto(u"M"_s, u"N"_s, 0, dataBase, QString(), true, true, false);
        }
        banco.execute(u"DELETE FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = :gerado"_s, {{u"gerado"_s, gerado}});
        banco.execute(u"UPDATE tulva_fin.serasa_pefin_item SET sequencial_titulo_gerado = NULL WHERE id_serasa_pefin_item = :item"_s,
                      {{u"item"_s, item}});
        frame::LimpaClausulaIn(banco, 10);
        unidade.commit();
    }
    Ativa(titulo_);
}

} // namespace tulva::receivables
