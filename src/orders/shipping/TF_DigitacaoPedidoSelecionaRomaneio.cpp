// "Selecione o Romaneio": an existing romaneio picked by its number.
#include "orders/shipping/TF_DigitacaoPedidoSelecionaRomaneio.h"

#include "frame/Biblioteca.h"
#include "frame/TDataModule_Library.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"

#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace tulva::orders::shipping {

QString TF_DigitacaoPedidoSelecionaRomaneio::SqlRomaneios(const QString& filtro)
{
    if (filtro == u"R")
        return uR"(SELECT DISTINCT /*PRG# 0274*/ r.sequencial_romaneio, r.data, coalesce(rv.nome, rv.descricao) AS regiao_venda
  FROM tulva_ven.romaneio r
  JOIN tulva_fin.regiao_usuario ru ON ru.sequencial_regiao_venda = r.sequencial_regiao_venda AND ru.usuario = r.usuario_visto
  JOIN tulva_ven.regiao_venda rv ON rv.sequencial_regiao_venda = r.sequencial_regiao_venda
 WHERE r.numero_lacre IS NULL AND CAST(r.data AS date) >= current_date - 90
   AND (CAST(:ROMANEIO AS numeric) IS NULL OR r.sequencial_romaneio = CAST(:ROMANEIO AS numeric))
 ORDER BY r.sequencial_romaneio)"_s;
    return uR"(SELECT DISTINCT /*PRG# 0274*/ r.sequencial_romaneio, r.data, e.descricao AS equipe_venda
  FROM tulva_ven.romaneio r
  JOIN tulva_ven.pedido p ON p.sequencial_romaneio = r.sequencial_romaneio
  JOIN tulva_ven.equipe_venda e ON e.id_equipe_venda = p.id_equipe_venda
  JOIN tulva_ven.equipe_venda_usuario u ON u.id_equipe_venda = e.id_equipe_venda AND u.username = r.usuario_visto
 WHERE r.numero_lacre IS NULL AND CAST(r.data AS date) >= current_date - 90
   AND (CAST(:ROMANEIO AS numeric) IS NULL OR r.sequencial_romaneio = CAST(:ROMANEIO AS numeric))
 ORDER BY r.sequencial_romaneio)"_s;
}

TF_DigitacaoPedidoSelecionaRomaneio::TF_DigitacaoPedidoSelecionaRomaneio(QWidget* parent) : TF_Single_Form5(parent)
{
    setObjectName(u"F_DigitacaoPedidoSelecionaRomaneio"_s);
    setWindowTitle(u"Selecione o Romaneio"_s);
    B_Sair->setVisible(false);
    platform::FormBuilder ui(this, &frame::DataModule_Library->Data_Base);
    platform::Area corpo = ui.area(Corpo, platform::Arrange::Row);
    NumEdit1 = corpo.lineEdit(u"NumEdit1"_s, u"Romaneio"_s);
    NumEdit1->setValidator(new QIntValidator(0, 2000000000, NumEdit1));
    B_Ok = corpo.button(u"B_Ok"_s, u"&Ok"_s);
    B_Cancel = corpo.button(u"B_Cancel"_s, u"&Cancel"_s);
    B_Ok->setDefault(true);
    ui.on(B_Ok, [this] { B_OkClick(); });
    ui.on(B_Cancel, [this] { B_CancelClick(); });
    ui.on(NumEdit1, &QLineEdit::returnPressed, [this] { B_OkClick(); });
}

void TF_DigitacaoPedidoSelecionaRomaneio::B_OkClick()
{
    bool ok = false;
    const double numero = NumEdit1->text().remove(u'.').toDouble(&ok);
    platform::Connection& banco = frame::DataModule_Library->Data_Base.connection();
    if (!ok || banco.exec(SqlRomaneios(vFiltroDigitacaoPedido), {{u"ROMANEIO"_s, numero}}).rowCount() == 0) {
        platform::Messages::informacao(u"Atenção! Romaneio não encontrado."_s);
        return;
    }
    romaneio = numero;
    cancela = 0;
    accept();
}

void TF_DigitacaoPedidoSelecionaRomaneio::B_CancelClick()
{
    cancela = 1;
    reject();
}

} // namespace tulva::orders::shipping
