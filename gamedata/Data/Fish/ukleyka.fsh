# Уклейка (Alburnus alburnus)
system name:ukleyka
name:Уклейка
caught name:уклейку
maximal weight:80
minimal weight:5
maximal depth:600
minimal depth:20
favourite depth:bottom-3:center-40:top-95
filter:2
status:0
force:1
endurance:25
accuracy:3
day activity:95
night activity:5
price:1
rate:20
valuable weight:20
power:3
experience:1
exp rate:3
<!nsd
Опарыш:95:bio
Муха:96:bio
Мотыль:80:bio
Хлеб:85:rast
Тесто:85:rast
Манная болтушка:80:rast
nsd!>
<!bit
drozh
tychki
!bit>
<!pr
Манка:Отруби
Анис:Ваниль
!pr>
end!Version-1.5
